/*
 * Breaks text pieces into lines, shrinks them to fit a rectangle and places a sprite for each
 * visible one. `Typesetter` first lays all pieces on one endless line and stores their pen
 * positions, so that the width of a stretch is one subtraction. `Set` then breaks lines at smaller
 * and smaller scales until they fit or the smallest scale is reached, and places what the last
 * attempt left in `_lines` and `_size`. Lengths stay at full size until they are placed; y points
 * up.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace hollyfen {
namespace {

/// In ems, like the two below.
constexpr float LineHeight = 1.2F;
constexpr float PictureHeight = 1.15F;
constexpr float PictureGap = 0.1F;
constexpr float ShrinkStep = 0.95F;
/// Keeps a text inside a rectangle that was sized from that very text.
constexpr float Slack = 0.01F;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

Vec2 PictureSize(const TextPiece& piece) {
    // Needs a picture, as it divides by its height. At size 40 a sprite of 128 by 64 becomes 92 by
    // 46.
    return piece.picture.Size() * (PictureHeight * piece.look.size / piece.picture.Size().y);
}

float OwnWidth(const TextPiece& piece) {
    if (piece.picture) {
        // `Place` centres the picture in this width, so half the gap falls on each side.
        return PictureSize(piece).x + PictureGap * piece.look.size;
    }
    return piece.character == U'\n' ? 0.0F : Font::Get(piece.look.weight).Advance(piece.character) * piece.look.size;
}

float KerningBetween(const TextPiece& left, const TextPiece& right) {
    if (left.picture || right.picture || left.look.weight != right.look.weight) {
        return 0.0F;
    }
    return Font::Get(left.look.weight).Kerning(left.character, right.character) * left.look.size;
}

/// Works at full size throughout: shrinking the text is widening its lines.
class Typesetter {
public:
    Typesetter(std::span<const TextPiece> pieces, const TextFit& fit) : _pieces(pieces), _fit(fit), _pen{0.0F} {
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const TextPiece& piece = pieces[index];
            const float kerning = index + 1 < pieces.size() ? KerningBetween(piece, pieces[index + 1]) : 0.0F;
            // There is one entry more than there are pieces, so `_pen[end]` is valid for a line
            // that reaches the end. A pitch replaces both the width and the kerning.
            _pen.push_back(_pen.back() + (piece.look.pitch > 0.0F ? piece.look.pitch : OwnWidth(piece) + kerning));
        }
    }

    TextLayout Set(const Rect& rect) {
        const Vec2 room{rect.Width() > 0.0F ? rect.Width() + Slack : Unlimited,
                        rect.Height() > 0.0F ? rect.Height() + Slack : Unlimited};
        float scale = 1.0F;
        // The smallest scale itself is tried too, and its result is accepted even if it overflows.
        // With 0.9 as the limit, the scales tried are 1, 0.95, 0.9025 and 0.9.
        while (!BreakLines(room / scale) && scale > _fit.smallestScale) {
            scale = std::max(scale * ShrinkStep, _fit.smallestScale);
        }
        TextLayout layout{{}, _size * scale, scale, static_cast<int>(_lines.size())};
        // The enum values 0, 1 and 2 put none, half or all of the spare height above the text. The
        // spare is negative when the text is taller than the rectangle, so Middle then overflows
        // equally at both ends.
        float top = rect.max.y - (rect.Height() - layout.size.y) * static_cast<float>(_fit.verticalAlign) / 2.0F;
        for (const Line& line : _lines) {
            const float left =
                rect.min.x + (rect.Width() - Width(line) * scale) * static_cast<float>(_fit.align) / 2.0F;
            // Capitals and digits sit in the middle of their line, which is what looks centred on a button.
            const float baseline = top - (LineHeight + Font::CapHeight) / 2.0F * line.em * scale;
            for (std::size_t index = line.begin; index < line.end; ++index) {
                Place(_pieces[index], {left + (_pen[index] - _pen[line.begin]) * scale, baseline}, layout);
            }
            top -= LineHeight * _fit.lineSpacing * line.em * scale;
        }
        return layout;
    }

private:
    struct Line {
        std::size_t begin, end;
        float em;
    };

    float Width(const Line& line) const { return _pen[line.end] - _pen[line.begin]; }

    /// Says whether the text fits with every word whole.
    bool BreakLines(Vec2 room) {
        _lines.clear();
        _size = {};
        bool wordsWhole = true;
        for (std::size_t begin = 0; begin < _pieces.size();) {
            const std::size_t end = LineEnd(begin, _fit.wrap ? room.x : Unlimited);
            // A break inside a word drops no character, but makes the attempt fail; a blank or
            // newline at the break is skipped.
            const bool atSeparator = end == _pieces.size() || IsSeparator(end);
            AddLine(begin, end);
            wordsWhole = wordsWhole && atSeparator;
            begin = atSeparator ? end + 1 : end;
        }
        // The space above the first line and below the last may hang outside.
        const float leading = _lines.empty() ? 0.0F : (LineHeight - 1.0F) * _lines.front().em;
        // A single line of size 40 is 48 high, less 8 of leading, so it fits a height of 40.
        return wordsWhole && _size.x <= room.x && _size.y - leading <= room.y;
    }

    bool IsSeparator(std::size_t index) const {
        return _pieces[index].character == U' ' || _pieces[index].character == U'\n';
    }

    std::size_t LineEnd(std::size_t begin, float width) const {
        std::optional<std::size_t> lastBlank;
        for (std::size_t index = begin; index < _pieces.size(); ++index) {
            if (_pieces[index].character == U'\n') {
                return index;
            }
            // A blank may hang past the edge. Overflow counts only once `index > begin`, so that a
            // line takes at least one piece; otherwise a very narrow width would never advance.
            if (IsSeparator(index)) {
                lastBlank = index;
            } else if (index > begin && _pen[index + 1] - _pen[begin] > width) {
                return lastBlank.value_or(index);
            }
        }
        return _pieces.size();
    }

    void AddLine(std::size_t begin, std::size_t end) {
        // Starts from the piece at `begin`, which for an empty line is its own separator, so blank
        // lines keep a height.
        Line line{begin, end, _pieces[begin].look.size};
        for (std::size_t index = begin; index < end; ++index) {
            line.em = std::max(line.em, _pieces[index].look.size);
        }
        if (!_lines.empty()) {
            // Extra spacing lies between lines only. Two lines of 40 at spacing 1.5 take 48 + 24 +
            // 48 = 120, which agrees with the steps that `Set` takes down.
            _size.y += LineHeight * (_fit.lineSpacing - 1.0F) * _lines.back().em;
        }
        _size = {std::max(_size.x, Width(line)), _size.y + LineHeight * line.em};
        _lines.push_back(line);
    }

    void Place(const TextPiece& piece, Vec2 pen, TextLayout& layout) const {
        const float em = piece.look.size * layout.scale;
        const float cell = (piece.look.pitch > 0.0F ? piece.look.pitch : OwnWidth(piece)) * layout.scale;
        if (piece.picture) {
            const Vec2 centre = pen + Vec2{cell, Font::CapHeight * em} / 2.0F;
            const Rect rect = Rect::Around(centre, PictureSize(piece) * layout.scale);
            layout.items.push_back({piece.picture, rect, {}, {}, piece.look.color});
            return;
        }
        // Centres a letter in a fixed pitch; without one the shift is 0.
        pen.x += (cell - OwnWidth(piece) * layout.scale) / 2.0F;
        const auto placed = [&](const Rect& box) { return Rect{pen + box.min * em, pen + box.max * em}; };
        Font& font = Font::Get(piece.look.weight);
        if (const Font::Picture letter = font.PictureOf(piece.character); letter.sprite) {
            // The outline is in design units and `PictureOf` wants ems: 2 at size 40 is 0.05. Even
            // at 0 the result serves as the silhouette for the shadow.
            const Font::Picture grown = font.PictureOf(piece.character, _fit.outline / piece.look.size);
            layout.items.push_back(
                {letter.sprite, placed(letter.box), grown.sprite, placed(grown.box), piece.look.color});
        }
    }

    std::span<const TextPiece> _pieces;
    const TextFit& _fit;
    /// Where each piece starts on one endless line, and where the last one ends.
    std::vector<float> _pen;
    std::vector<Line> _lines;
    Vec2 _size;
};

}  // namespace

TextLayout TextLayout::Of(std::span<const TextPiece> pieces, const Rect& rect, const TextFit& fit) {
    return Typesetter(pieces, fit).Set(rect);
}

}  // namespace hollyfen
