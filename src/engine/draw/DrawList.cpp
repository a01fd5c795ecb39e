/*
 * Turns sprites placed by an affine transform into the vertices, indices and commands of one
 * frame. `Quad` works out four corners for `Mesh`, which settles colour and fineness and has
 * `Append` transform the points and drop what cannot be seen. `Reset` comes first in a frame,
 * since the view and the clip in force at each call decide what is kept. `KeepTogether` and
 * `HoldBeneath` mark commands that are already in the list.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace hollyfen {
namespace {

/// World units that a rectangle's bounds are widened by before they are tested, so that a rounding in a corner never
/// drops a piece that reaches just inside.
constexpr float MissMargin = 1.0F;

/// A picture stretched further than this along one axis is a gradient or a rule, and gains nothing from more pixels.
constexpr float SharpestStretch = 4.0F;

// Takes the larger of the two axis scales, but at most four times the smaller: scales of 3 and 2
// give 3, while 10 and 1 give 4. A zero on either axis gives 0, on which `Mesh` and `Foresee` add
// nothing.
float Magnification(const Affine& world, Vec2 spriteScale) {
    const Vec2 scale = world.Scale() * Vec2{std::abs(spriteScale.x), std::abs(spriteScale.y)};
    return std::min(std::max(scale.x, scale.y), SharpestStretch * std::min(scale.x, scale.y));
}

/// As `ChannelByte`, without its call to the maths library: each glyph of a text makes four vertices of four channels
/// each frame. In double precision, adding a half to a float's multiple of 255 is exact, so it rounds as that does.
std::uint8_t VertexByte(float channel) {
    // The cast cuts off the fraction, so the added half rounds to nearest: 0.5 becomes 127.5 and
    // then 128. The clamp keeps the sum at 255.5 or less, which fits a byte.
    return static_cast<std::uint8_t>(static_cast<double>(std::clamp(channel, 0.0F, 1.0F) * 255.0F) + 0.5);
}

}  // namespace

void DrawList::Reset(const Rect& view) {
    _view = view;
    _clip.reset();
    _commands.clear();
    _foreseen.clear();
    _withheld.clear();
    _vertices.clear();
    _indices.clear();
    _heldCommands = 0;
    _holdKey = 0;
}

void DrawList::HoldBeneath(std::uint64_t key) {
    _heldCommands = _commands.size();
    // A key of 0 would read as nothing held, so it is stored as 1.
    _holdKey = key == 0 ? 1 : key;
}

bool DrawList::Misses(const Affine& world, const Rect& rect) const {
    const Rect widened = world.Bounds(rect).Expanded(Vec2::All(MissMargin));
    return widened.Intersection(_clip ? _clip->Intersection(_view) : _view).IsEmpty();
}

void DrawList::Quad(Sprite sprite, const Affine& world, const Rect& rect, const Paint& paint) {
    Quad(sprite, world, rect, {{0.0F, 0.0F}, {1.0F, 1.0F}}, paint);
}

void DrawList::Quad(Sprite sprite, const Affine& world, const Rect& rect, const Rect& uv, const Paint& paint) {
    const auto corner = [&](Vec2 fraction) { return MeshPoint{rect.At(fraction), uv.At(fraction)}; };
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    const Vec2 shown = sprite ? sprite.Size() * uv.Size() : rect.Size();
    if (shown.x != 0.0F && shown.y != 0.0F) {
        Mesh(sprite, world, corners, QuadIndices, paint, {rect.Width() / shown.x, rect.Height() / shown.y});
    }
}

void DrawList::Mesh(Sprite sprite, const Affine& world, std::span<const MeshPoint> points,
                    std::span<const std::uint16_t> indices, const Paint& paint, Vec2 spriteScale) {
    const float magnification = Magnification(world, spriteScale);
    // The negated comparison also turns away a magnification that is not a number.
    if (paint.color.a <= 0.0F || indices.empty() || !(magnification > 0.0F)) {
        return;
    }
    Color color = paint.color;
    if (paint.grey) {
        const float luma = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
        color = {luma, luma, luma, color.a};
        sprite = sprite.Grey();
    }
    Append(sprite, world, points, indices, color, paint.additive, magnification);
    // The light is a second, additive copy right after the first; a brightness of 0.5 adds half of
    // the picture, and anything above 1 counts as 1.
    if (paint.brightness > 0.0F) {
        const Color light = color.WithAlpha(color.a * std::min(paint.brightness, 1.0F));
        Append(sprite, world, points, indices, light, true, magnification);
    }
}

void DrawList::Foresee(Sprite sprite, const Affine& world, const Rect& rect, const Paint& paint, const void* whole) {
    const Vec2 size = sprite.Size();
    if (!sprite || size.x == 0.0F || size.y == 0.0F) {
        return;
    }
    const float magnification = Magnification(world, {rect.Width() / size.x, rect.Height() / size.y});
    if (magnification > 0.0F) {
        _foreseen.push_back({paint.grey ? sprite.Grey() : sprite, magnification, whole});
    }
}

// `first` is a count of commands taken before the thing was added, and must not exceed the present
// count. An inner thing has to be marked before the outer one, because a command keeps the first
// mark it gets.
void DrawList::KeepTogether(std::size_t first, const void* whole) {
    for (Command& command : std::span(_commands).subspan(first)) {
        if (command.whole == nullptr) {
            command.whole = whole;
        }
    }
}

void DrawList::Append(Sprite sprite, const Affine& world, std::span<const MeshPoint> points,
                      std::span<const std::uint16_t> indices, Color color, bool additive, float magnification) {
    const std::size_t firstVertex = _vertices.size();
    const Vec2 first = world.Apply(points.front().position);
    Rect bounds{first, first};
    for (const MeshPoint& point : points) {
        const Vec2 at = world.Apply(point.position);
        bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                  {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
        const Color shade = color * point.shade;
        // White at alpha 0.5 becomes 128 in all four channels; additive paint has the same colours
        // with alpha 0.
        _vertices.push_back({at, point.uv, VertexByte(shade.r * shade.a), VertexByte(shade.g * shade.a),
                             VertexByte(shade.b * shade.a), VertexByte(additive ? 0.0F : shade.a)});
    }
    if (bounds.Intersection(_clip ? _clip->Intersection(_view) : _view).IsEmpty()) {
        // The vertices were written while the bounds were being found, so a mesh out of sight
        // takes them back. Its indices are not stored yet.
        _vertices.resize(firstVertex);
        return;
    }
    _commands.push_back({sprite, magnification, _clip, static_cast<std::uint32_t>(firstVertex),
                         static_cast<std::uint32_t>(points.size()), static_cast<std::uint32_t>(_indices.size()),
                         static_cast<std::uint32_t>(indices.size())});
    // Stored after the command has noted where they start, and left counting from its own first
    // vertex, so the frame may hold more vertices than 16 bits can number.
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

}  // namespace hollyfen
