#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hollyfen {

/// A rectangle of whole pixels, from `x0`, `y0` up to but not including `x1`, `y1`.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{x1 - x0} * (y1 - y0); }
    PixelBox Intersection(const PixelBox& other) const;
    PixelBox Union(const PixelBox& other) const;
    bool Touches(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Takes `cover` out of the boxes, which may leave up to four in the place of each.
void CutAway(std::vector<PixelBox>& boxes, const PixelBox& cover);

/// What a frame draws, piece by piece, so that the next one can tell where it differs.
struct DrawnPiece {
    /// Stands for the texture, the clip, the blending and every vertex and index.
    std::uint64_t fingerprint = 0;
    PixelBox bounds;

    friend bool operator==(const DrawnPiece&, const DrawnPiece&) = default;
};

/// The few rectangles of the screen that must be drawn again to turn one frame into the next.
class Damage {
public:
    /// Beyond this many separate rectangles, the two that waste the least when joined are joined: far-apart things
    /// that move at once, such as the glints and counters of a screen, are drawn each alone.
    static constexpr std::size_t MostBoxes = 12;

    /// The pieces that differ between the two frames mark both where they were and where they are now. A piece that
    /// came or went between others, such as a glint, leaves those others in step.
    static Damage Between(std::span<const DrawnPiece> before, std::span<const DrawnPiece> after, PixelBox screen);
    static Damage Whole(PixelBox screen);

    void Add(PixelBox box);

    bool IsEmpty() const { return _boxes.empty(); }
    std::span<const PixelBox> Boxes() const { return _boxes; }
    std::int64_t Area() const;

private:
    PixelBox _screen;
    std::vector<PixelBox> _boxes;
};

}  // namespace hollyfen
