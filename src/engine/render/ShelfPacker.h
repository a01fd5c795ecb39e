#pragma once

#include <optional>
#include <vector>

namespace hollyfen {

/// Hands out rectangles of a page, in rows of similar height, and takes them back one by one.
class ShelfPacker {
public:
    struct Slot {
        int x, y, width;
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

    int _width;
    /// In order, covering the whole page.
    std::vector<Shelf> _shelves;
};

}  // namespace hollyfen
