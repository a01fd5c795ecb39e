#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace hollyfen {
namespace {

/// Rounds up to one of four heights per doubling, so that shelves get shared and waste a fifth at most.
int ShelfHeightFor(int height) {
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

/// Joins each run of neighbours for which `absorb(earlier, later)` succeeds.
template <class Item, class Absorb>
void Coalesce(std::vector<Item>& items, Absorb absorb) {
    for (auto item = items.begin(); item + 1 < items.end();) {
        if (absorb(*item, *(item + 1))) {
            items.erase(item + 1);
        } else {
            ++item;
        }
    }
}

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : _width(width), _shelves{{0, height, {{0, width}}}} {}

std::optional<ShelfPacker::Slot> ShelfPacker::Allocate(int width, int height) {
    const int picture = std::max(height, 1);
    height = ShelfHeightFor(picture);
    for (Shelf& shelf : _shelves) {
        if (const auto slot = shelf.height == height ? TakeFrom(shelf, width) : std::nullopt) {
            return slot;
        }
    }
    if (width > _width) {
        return std::nullopt;
    }
    const auto roomy =
        std::ranges::find_if(_shelves, [&](const Shelf& shelf) { return IsEmpty(shelf) && shelf.height > height; });
    if (roomy != _shelves.end()) {
        Shelf cut{roomy->y, height, roomy->gaps};
        roomy->y += height;
        roomy->height -= height;
        return TakeFrom(*_shelves.insert(roomy, std::move(cut)), width);
    }
    // With no room for a shelf of its own height, a picture takes a place on the lowest taller shelf that has one:
    // every height having a shelf of its own would take more than the page, which would then refuse pictures while
    // most of it lay empty.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height > height && (lowest == nullptr || shelf.height < lowest->height) &&
                          std::ranges::any_of(shelf.gaps, [&](const Gap& gap) { return gap.width >= width; });
        lowest = fits ? &shelf : lowest;
    }
    if (lowest != nullptr) {
        return TakeFrom(*lowest, width);
    }
    // Rows that each keep a picture or two in use are never empty again, and would refuse a tall picture while most of
    // the page lay free.
    return TakeAcross(width, picture);
}

std::optional<ShelfPacker::Slot> ShelfPacker::TakeAcross(int width, int height) {
    std::vector<Gap> common;
    std::vector<Gap> narrowed;
    for (std::size_t first = 0; first < _shelves.size(); ++first) {
        common = _shelves[first].gaps;
        int tall = 0;
        for (std::size_t last = first; last < _shelves.size(); ++last) {
            if (last > first) {
                // What is free in every row so far and in this one.
                narrowed.clear();
                for (const Gap& above : common) {
                    for (const Gap& here : _shelves[last].gaps) {
                        const int left = std::max(above.x, here.x);
                        const int right = std::min(above.x + above.width, here.x + here.width);
                        if (right - left >= width) {
                            narrowed.push_back({left, right - left});
                        }
                    }
                }
                std::swap(common, narrowed);
            }
            std::erase_if(common, [&](const Gap& gap) { return gap.width < width; });
            if (common.empty()) {
                break;
            }
            tall += _shelves[last].height;
            if (tall >= height) {
                const int x = common.front().x;
                for (std::size_t row = first; row <= last; ++row) {
                    Take(_shelves[row], x, width);
                }
                return Slot{x, _shelves[first].y, width, height};
            }
        }
    }
    return std::nullopt;
}

void ShelfPacker::Take(Shelf& shelf, int x, int width) {
    const auto gap =
        std::ranges::find_if(shelf.gaps, [&](const Gap& each) { return each.x + each.width >= x + width; });
    const Gap right{x + width, gap->x + gap->width - (x + width)};
    gap->width = x - gap->x;
    if (right.width > 0) {
        shelf.gaps.insert(gap + 1, right);
    }
    std::erase_if(shelf.gaps, [](const Gap& each) { return each.width == 0; });
}

void ShelfPacker::Free(const Slot& slot) {
    for (Shelf& shelf : _shelves) {
        if (shelf.y < slot.y || shelf.y >= slot.y + std::max(slot.height, 1)) {
            continue;
        }
        std::vector<Gap>& gaps = shelf.gaps;
        gaps.insert(std::ranges::lower_bound(gaps, slot.x, {}, &Gap::x), {slot.x, slot.width});
        Coalesce(gaps, [](Gap& left, const Gap& right) {
            const bool touching = left.x + left.width == right.x;
            left.width += touching ? right.width : 0;
            return touching;
        });
    }
    Coalesce(_shelves, [this](Shelf& upper, const Shelf& lower) {
        const bool bothEmpty = IsEmpty(upper) && IsEmpty(lower);
        upper.height += bothEmpty ? lower.height : 0;
        return bothEmpty;
    });
}

bool ShelfPacker::IsEmpty(const Shelf& shelf) const {
    return !shelf.gaps.empty() && shelf.gaps.front().width == _width;
}

std::optional<ShelfPacker::Slot> ShelfPacker::TakeFrom(Shelf& shelf, int width) {
    const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& each) { return each.width >= width; });
    if (gap == shelf.gaps.end()) {
        return std::nullopt;
    }
    const Slot slot{gap->x, shelf.y, width, 1};
    *gap = {gap->x + width, gap->width - width};
    if (gap->width == 0) {
        shelf.gaps.erase(gap);
    }
    return slot;
}

}  // namespace hollyfen
