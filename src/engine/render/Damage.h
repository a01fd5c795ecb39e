#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace hollyfen {

/// A rectangle of whole pixels, from `x0`, `y0` up to but not including `x1`, `y1`.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{x1 - x0} * (y1 - y0); }
    PixelBox Intersection(const PixelBox& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
    /// Whether they have a pixel in common.
    bool Overlaps(const PixelBox& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1 && !IsEmpty() && !other.IsEmpty();
    }
    PixelBox Union(const PixelBox& other) const;
    bool Touches(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Takes `cover` out of the boxes, which may leave up to four in the place of each.
void CutAway(std::vector<PixelBox>& boxes, const PixelBox& cover);

/// A few triangles of a piece, so that a piece of many, such as a bent limb, tells which of them moved.
struct DrawnPart {
    /// Stands for the piece's texture, clip and blending, and the part's vertices.
    std::uint64_t fingerprint = 0;
    PixelBox bounds;
};

/// What a frame draws, piece by piece, so that the next one can tell where it differs.
struct DrawnPiece {
    /// Stands for the texture, the clip, the blending and every vertex and index.
    std::uint64_t fingerprint = 0;
    PixelBox bounds;
    /// Its parts among the frame's; none where it is one.
    std::uint32_t firstPart = 0;
    std::uint32_t partCount = 0;

    /// The same piece, drawn the same; where its parts are kept does not count.
    friend bool operator==(const DrawnPiece& one, const DrawnPiece& other) {
        return one.fingerprint == other.fingerprint && one.bounds == other.bounds;
    }
};

/// The few rectangles of the screen that must be drawn again to turn one frame into the next. What changed is marked
/// in cells of a few pixels, so that the parts of a figure that overlap count once and the room between them not at
/// all, and the cells are then taken in bands of the screen, a rectangle for each run of them.
class Damage {
public:
    /// The side of a cell, and the height of a band, in pixels.
    static constexpr int Cell = 8;
    static constexpr int Band = 32;
    /// Beyond this many rectangles, the two that waste the least when joined are joined.
    static constexpr std::size_t MostBoxes = 24;

    /// The pieces that differ between the two frames mark both where they were and where they are now; of a piece of
    /// several parts at the same place in both, only the parts that differ. A piece that came or went between others,
    /// such as a glint, leaves those others in step.
    static Damage Between(std::span<const DrawnPiece> before, std::span<const DrawnPiece> after, PixelBox screen,
                          std::span<const DrawnPart> partsBefore = {}, std::span<const DrawnPart> partsAfter = {});
    static Damage Whole(PixelBox screen);
    explicit Damage(PixelBox screen = {});

    void Add(PixelBox box);

    bool IsEmpty() const { return Boxes().empty(); }
    /// Apart from one another, but for those joined where that wastes little, or to keep to `MostBoxes`.
    std::span<const PixelBox> Boxes() const;
    std::int64_t Area() const;

private:
    void Gather() const;

    PixelBox _screen;
    int _columns = 0;
    int _rows = 0;
    /// One for each cell, row by row; and the rows and columns that hold any.
    std::vector<std::uint8_t> _cells;
    int _firstRow = 0;
    int _endRow = 0;
    int _firstColumn = 0;
    int _endColumn = 0;
    bool _whole = false;
    mutable bool _gathered = true;
    mutable std::vector<PixelBox> _boxes;
    /// While the rectangles are joined: what joining each pair would waste, and the rectangles still apart.
    mutable std::vector<std::int64_t> _wastes;
    mutable std::vector<std::size_t> _apart;
    /// The highest and lowest marked row of each column within a band.
    mutable std::vector<int> _columnFirst;
    mutable std::vector<int> _columnLast;
};

}  // namespace hollyfen
