#pragma once

#include <optional>
#include <vector>

namespace hollyfen {

/// Hands out rectangles of a page, in rows of similar height, and takes them back one by one. A picture taller than
/// any row with room may lie across several rows next to each other, where they all have room at the same place.
class ShelfPacker {
public:
    struct Slot {
        int x, y, width;
        /// The rows that it lies on are those that start within this height from `y`.
        int height = 1;
    };

    explicit ShelfPacker(int side) : ShelfPacker(side, side) {}
    ShelfPacker(int width, int height);

    /// Nothing when no free space is large enough.
    std::optional<Slot> Allocate(int width, int height);
    void Free(const Slot& slot);

private:
    struct Gap {
        int x, width;
    };

    struct Shelf {
        int y, height;
        /// In order, and never touching.
        std::vector<Gap> gaps;
    };

    bool IsEmpty(const Shelf& shelf) const;
    static std::optional<Slot> TakeFrom(Shelf& shelf, int width);
    /// Across the first run of rows, from the top, that are together tall enough and free at the same place.
    std::optional<Slot> TakeAcross(int width, int height);
    static void Take(Shelf& shelf, int x, int width);

    int _width;
    /// In order, covering the whole page.
    std::vector<Shelf> _shelves;
};

}  // namespace hollyfen
