/*
 * Works out which parts of a sprite go where in a rectangle and adds them to a draw list as
 * meshes. `SpriteShape::Draw` picks a way by mode, borders and fill, and a `PatchPainter` made for
 * that one call carries it out. Straight fills cut each patch in `DrawPatch` to the rectangle that
 * `Filled` leaves, while a radial fill of a single picture becomes a fan of triangles.
 */
#include "engine/draw/SpriteShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace hollyfen {
namespace {

constexpr Rect Whole{{0.0F, 0.0F}, {1.0F, 1.0F}};
// Bounds the work when tiles are tiny: at most 100 each way, so 10,000 patches.
constexpr float MostTilesAcross = 100.0F;

Vec2 Ratio(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

/// Draws the rectangular patches of one shape, cutting each to the part that the fill shows.
class PatchPainter {
public:
    PatchPainter(const SpriteShape& shape, DrawList& list, Sprite sprite, const Affine& world, const Paint& paint)
        : _shape(shape),
          _list(list),
          _sprite(sprite),
          _world(world),
          _paint(paint),
          _amount(std::clamp(shape.fillAmount, 0.0F, 1.0F)) {}

    void DrawSingle(const Rect& rect, const Rect& uv) const {
        const Vec2 scale = _sprite ? Ratio(rect.Size(), _sprite.Size() * uv.Size()) : Vec2::All(1.0F);
        if (_shape.fill == FillMethod::Radial) {
            DrawFan(rect, uv, scale);
        } else {
            DrawPatch(rect, uv, Filled(rect), scale);
        }
    }

    void DrawSliced(const Rect& rect) const {
        const SliceBorders borders = _sprite.Borders();
        const Vec2 low{borders.left, borders.bottom};
        const Vec2 high{borders.right, borders.top};
        const float scale = BorderScale(rect, low + high);
        // With borders of 20 on a sprite 100 wide, a scale of 0.5 and a rectangle from 0 to 200,
        // the cuts lie at 0, 10, 190 and 200, and the matching `uvs` at 0, 0.2, 0.8 and 1. The
        // scale changes the cuts alone.
        const std::array cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        const std::array uvs{Whole.min, Ratio(low, _sprite.Size()), Whole.max - Ratio(high, _sprite.Size()), Whole.max};
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const auto cell = [&](const std::array<Vec2, 4>& at) {
                    return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
                };
                // The fill is measured on the whole rectangle, not on the cell. The stretched
                // middle is given the borders' scale too, so that all nine patches ask for the
                // same magnification.
                DrawPatch(cell(cuts), cell(uvs), Filled(rect), Vec2::All(scale));
            }
        }
    }

    void DrawTiled(const Rect& rect) const {
        const Vec2 tile = _sprite.Size() * _shape.borderScale;
        // Not rounded: a width of 250 with tiles of 100 gives 2.5, so columns 0, 1 and 2 are
        // drawn, and the last is cut to 50 by the rectangle from `Filled`.
        const Vec2 count = Ratio(rect.Size(), tile);
        for (float row = 0.0F; row < std::min(count.y, MostTilesAcross); ++row) {
            for (float column = 0.0F; column < std::min(count.x, MostTilesAcross); ++column) {
                const Rect patch{rect.min + tile * Vec2{column, row}, rect.min + tile * Vec2{column + 1, row + 1}};
                DrawPatch(patch, Whole, Filled(rect), Vec2::All(_shape.borderScale));
            }
        }
    }

private:
    /// A sprite sliced along one axis only, such as a bar, follows the other axis, so that its caps stay round.
    float BorderScale(const Rect& rect, Vec2 borders) const {
        float scale = _shape.borderScale;
        for (const int axis : {0, 1}) {
            // An axis without borders sets the scale in place of `borderScale`: a bar 20 high
            // drawn 40 high gets caps at scale 2.
            scale = borders[axis] == 0.0F ? rect.Size()[axis] / _sprite.Size()[axis] : scale;
        }
        for (const int axis : {0, 1}) {
            // Comes last, so that it limits the scale found above as well. Borders of 40 together
            // in a width of 20 allow at most 0.5; beyond that the cuts would cross.
            scale = borders[axis] > 0.0F ? std::min(scale, rect.Size()[axis] / borders[axis]) : scale;
        }
        return scale;
    }

    Rect Filled(Rect rect) const {
        if (_shape.fill == FillMethod::Horizontal || _shape.fill == FillMethod::Vertical) {
            const int axis = _shape.fill == FillMethod::Horizontal ? 0 : 1;
            // With a width of 200 and an amount of 0.25, 150 is hidden: the right edge moves in to
            // 50 or, reversed, the left edge to 150.
            const float hidden = rect.Size()[axis] * (1.0F - _amount);
            (_shape.fillReversed ? rect.min : rect.max)[axis] += _shape.fillReversed ? hidden : -hidden;
        }
        return rect;
    }

    void DrawPatch(const Rect& patch, const Rect& uv, const Rect& shown, Vec2 scale) const {
        const Rect cut = patch.Intersection(shown);
        // Has to come before `corner`, which divides by the size of the patch.
        if (cut.IsEmpty()) {
            return;
        }
        const auto corner = [&](Vec2 fraction) {
            const Vec2 at{fraction.x == 0.0F ? cut.min.x : cut.max.x, fraction.y == 0.0F ? cut.min.y : cut.max.y};
            // The uv follows the cut in proportion, so the picture is cropped and not squeezed: a
            // patch 100 wide cut to 25 shows the first quarter of its uv.
            return MeshPoint{at, uv.At(Ratio(at - patch.min, patch.Size()))};
        };
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        _list.Mesh(_sprite, _world, corners, DrawList::QuadIndices, _paint, scale);
    }

    /// In eighths of a turn, each of which ends on a corner or in the middle of a side.
    void DrawFan(const Rect& rect, const Rect& uv, Vec2 scale) const {
        const auto pointAt = [&](Vec2 fraction) { return MeshPoint{rect.At(fraction), uv.At(fraction)}; };
        const auto rimAt = [&](float eighths) {
            const float angle = eighths * (_shape.fillReversed ? -45.0F : 45.0F) * RadiansPerDegree;
            const Vec2 ray{std::sin(angle), std::cos(angle)};
            // Dividing by the longer component moves the point from a circle to the edge of the
            // unit square. One eighth gives (1, 1), the top right corner, and two give (1, 0.5).
            // As these are fractions, this holds for a rectangle of any proportions.
            return pointAt(Vec2::All(0.5F) + ray * (0.5F / std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        std::vector points{pointAt(Vec2::All(0.5F)), rimAt(0.0F)};
        std::vector<std::uint16_t> indices;
        // An amount of 0.3 is 2.4 eighths, drawn as three triangles that end at 1, 2 and 2.4. An
        // amount of 0 makes no indices, and `Mesh` then adds nothing.
        for (float done = 0.0F; done < _amount * 8.0F; ++done) {
            const auto next = static_cast<std::uint16_t>(points.size());
            points.push_back(rimAt(std::min(done + 1.0F, _amount * 8.0F)));
            indices.insert(indices.end(), {0, static_cast<std::uint16_t>(next - 1), next});
        }
        _list.Mesh(_sprite, _world, points, indices, _paint, scale);
    }

    // The painter refers to the arguments of `Draw`, so it must not outlive that call.
    const SpriteShape& _shape;
    DrawList& _list;
    Sprite _sprite;
    const Affine& _world;
    const Paint& _paint;
    // Kept within 0 to 1, so `Filled` never widens a rectangle and the fan never passes one full
    // turn.
    float _amount;
};

}  // namespace

void SpriteShape::Draw(DrawList& list, Sprite sprite, const Affine& world, const Rect& rect, const Paint& paint) const {
    // Every mode draws within the rectangle, so a shape wholly out of sight adds nothing.
    if (rect.IsEmpty() || list.Misses(world, rect)) {
        return;
    }
    const PatchPainter painter(*this, list, sprite, world, paint);
    const Vec2 stretch = sprite ? Ratio(rect.Size(), sprite.Size()) : Vec2::All(1.0F);
    // The empty sprite has no borders, so `DrawSliced` can divide by the sprite's size without
    // asking whether there is one. A radial fill goes to `DrawSingle` instead, which can draw a
    // fan.
    const bool sliceable = sprite.Borders() != SliceBorders{} && fill != FillMethod::Radial;
    if (sliceable && (mode == SpriteMode::Auto || mode == SpriteMode::Sliced)) {
        painter.DrawSliced(rect);
    } else if (sprite && mode == SpriteMode::Tiled) {
        painter.DrawTiled(rect);
    } else if (sprite && mode == SpriteMode::Contain) {
        // A sprite of 100 by 50 in a square of 200 stretches by 2 and 4; the smaller gives 200 by
        // 100, centred. The fill is then measured on the picture, not on the square.
        painter.DrawSingle(Rect::Around(rect.Center(), sprite.Size() * std::min(stretch.x, stretch.y)), Whole);
    } else if (mode == SpriteMode::Cover) {
        // The same sprite and square give a uv size of 0.5 by 1, so the middle half of the picture
        // fills the square.
        painter.DrawSingle(rect, Rect::Around(Whole.Center(), stretch / std::max(stretch.x, stretch.y)));
    } else {
        // Also takes sprites without borders in `Auto` and `Sliced`, and plain colour in `Tiled`
        // and `Contain`, which need a sprite's size.
        painter.DrawSingle(rect, Whole);
    }
}

}  // namespace hollyfen
