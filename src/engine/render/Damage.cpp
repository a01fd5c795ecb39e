#include "engine/render/Damage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

namespace hollyfen {
namespace {

/// Past this share of the screen, drawing it all is as cheap as drawing the parts, and simpler.
constexpr double WholeScreenShare = 0.6;
/// How far on a piece that may have come or gone between two frames is looked for.
constexpr std::size_t LookAhead = 16;
/// Runs of marked cells of a band this close are drawn as one.
constexpr int JoinedGap = 2;
/// Two rectangles whose join draws fewer pixels more than this share of the screen are joined: at 1920x1080, about
/// 4,000 pixels, a tile of 64 by 64.
constexpr std::int64_t JoinedWastePart = 500;

}  // namespace

PixelBox PixelBox::Union(const PixelBox& other) const {
    if (IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return *this;
    }
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

void CutAway(std::vector<PixelBox>& boxes, const PixelBox& cover) {
    for (std::size_t index = boxes.size(); index-- > 0;) {
        const PixelBox box = boxes[index];
        const PixelBox inside = box.Intersection(cover);
        if (inside.IsEmpty()) {
            continue;
        }
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(index));
        // The bands above and below the cover, and the parts left and right of it between them.
        for (const PixelBox& part :
             {PixelBox{box.x0, box.y0, box.x1, inside.y0}, PixelBox{box.x0, inside.y1, box.x1, box.y1},
              PixelBox{box.x0, inside.y0, inside.x0, inside.y1}, PixelBox{inside.x1, inside.y0, box.x1, inside.y1}}) {
            if (!part.IsEmpty()) {
                boxes.push_back(part);
            }
        }
    }
}

bool PixelBox::Touches(const PixelBox& other) const {
    return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
}

Damage::Damage(PixelBox screen)
    : _screen(screen),
      _columns((screen.x1 - screen.x0 + Cell - 1) / Cell),
      _rows((screen.y1 - screen.y0 + Cell - 1) / Cell),
      _firstRow(_rows),
      _firstColumn(_columns) {}

Damage Damage::Between(std::span<const DrawnPiece> before, std::span<const DrawnPiece> after, PixelBox screen,
                       std::span<const DrawnPart> partsBefore, std::span<const DrawnPart> partsAfter) {
    Damage damage(screen);
    const auto add = [&](const DrawnPiece& piece, std::span<const DrawnPart> parts) {
        if (piece.partCount == 0) {
            damage.Add(piece.bounds);
            return;
        }
        for (const DrawnPart& part : parts.subspan(piece.firstPart, piece.partCount)) {
            damage.Add(part.bounds);
        }
    };
    // The same piece changed in place: where its parts match one for one, those that differ.
    const auto changed = [&](const DrawnPiece& was, const DrawnPiece& is) {
        if (was.partCount == 0 || was.partCount != is.partCount) {
            add(was, partsBefore);
            add(is, partsAfter);
            return;
        }
        for (std::uint32_t index = 0; index < was.partCount; ++index) {
            const DrawnPart& old = partsBefore[was.firstPart + index];
            const DrawnPart& now = partsAfter[is.firstPart + index];
            if (old.fingerprint != now.fingerprint || old.bounds != now.bounds) {
                damage.Add(old.bounds);
                damage.Add(now.bounds);
            }
        }
    };
    // The pieces in common, in the same order, draw the same wherever nothing else that differs lies.
    const auto ahead = [](std::span<const DrawnPiece> pieces, std::size_t from, const DrawnPiece& sought) {
        const std::size_t end = std::min(pieces.size(), from + LookAhead);
        for (std::size_t at = from; at < end; ++at) {
            if (pieces[at] == sought) {
                return at;
            }
        }
        return pieces.size();
    };
    std::size_t was = 0;
    std::size_t is = 0;
    while (was < before.size() && is < after.size()) {
        if (before[was] == after[is]) {
            ++was;
            ++is;
            continue;
        }
        const std::size_t came = ahead(after, is + 1, before[was]);
        const std::size_t went = ahead(before, was + 1, after[is]);
        if (came < after.size() && (went == before.size() || came - is <= went - was)) {
            for (; is < came; ++is) {
                add(after[is], partsAfter);
            }
        } else if (went < before.size()) {
            for (; was < went; ++was) {
                add(before[was], partsBefore);
            }
        } else {
            changed(before[was++], after[is++]);
        }
    }
    for (const DrawnPiece& piece : before.subspan(was)) {
        add(piece, partsBefore);
    }
    for (const DrawnPiece& piece : after.subspan(is)) {
        add(piece, partsAfter);
    }
    return damage;
}

Damage Damage::Whole(PixelBox screen) {
    Damage damage(screen);
    damage.Add(screen);
    return damage;
}

void Damage::Add(PixelBox box) {
    box = box.Intersection(_screen);
    if (box.IsEmpty() || _whole) {
        return;
    }
    _gathered = false;
    if (box == _screen) {
        _whole = true;
        return;
    }
    const int left = (box.x0 - _screen.x0) / Cell;
    const int right = (box.x1 - _screen.x0 + Cell - 1) / Cell;
    const int top = (box.y0 - _screen.y0) / Cell;
    const int bottom = (box.y1 - _screen.y0 + Cell - 1) / Cell;
    if (_cells.empty()) {
        _cells.assign(static_cast<std::size_t>(_columns) * _rows, 0);
    }
    for (int row = top; row < bottom; ++row) {
        std::uint8_t* cells = &_cells[static_cast<std::size_t>(row) * _columns];
        std::fill(cells + left, cells + right, std::uint8_t{1});
    }
    _firstRow = std::min(_firstRow, top);
    _endRow = std::max(_endRow, bottom);
    _firstColumn = std::min(_firstColumn, left);
    _endColumn = std::max(_endColumn, right);
}

std::span<const PixelBox> Damage::Boxes() const {
    Gather();
    return _boxes;
}

void Damage::Gather() const {
    if (_gathered) {
        return;
    }
    _gathered = true;
    _boxes.clear();
    if (_whole) {
        _boxes.push_back(_screen);
        return;
    }
    constexpr int BandCells = Band / Cell;
    _columnFirst.resize(static_cast<std::size_t>(_columns));
    _columnLast.resize(static_cast<std::size_t>(_columns));
    const auto toPixels = [&](int column0, int row0, int column1, int row1) {
        return PixelBox{_screen.x0 + column0 * Cell, _screen.y0 + row0 * Cell, _screen.x0 + column1 * Cell,
                        _screen.y0 + row1 * Cell}
            .Intersection(_screen);
    };
    std::size_t bandStart = 0;
    for (int top = _firstRow - _firstRow % BandCells; top < _endRow; top += BandCells) {
        const int bottom = std::min(top + BandCells, _endRow);
        const std::size_t previousBand = bandStart;
        bandStart = _boxes.size();
        // A run of columns with a marked cell, gaps of a few cells included, from its highest cell to its lowest.
        int runStart = -1;
        int runEnd = -1;
        int runTop = 0;
        int runBottom = 0;
        const auto emit = [&] {
            const PixelBox box = toPixels(runStart, runTop, runEnd, runBottom);
            // Below a rectangle of the band above that spans the same columns, it grows down.
            for (std::size_t above = previousBand; above < bandStart; ++above) {
                PixelBox& upper = _boxes[above];
                if (upper.x0 == box.x0 && upper.x1 == box.x1 && upper.y1 == box.y0) {
                    upper.y1 = box.y1;
                    return;
                }
            }
            _boxes.push_back(box);
        };
        // The highest and lowest marked cell of each column in the band, row by row, past eight clear cells at once.
        std::fill(_columnFirst.begin() + _firstColumn, _columnFirst.begin() + _endColumn, -1);
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t* cells = &_cells[static_cast<std::size_t>(row) * _columns];
            for (int column = _firstColumn; column < _endColumn;) {
                std::uint64_t eight = 0;
                if (column + 8 <= _endColumn) {
                    std::memcpy(&eight, cells + column, sizeof(eight));
                    if (eight == 0) {
                        column += 8;
                        continue;
                    }
                }
                if (cells[column] != 0) {
                    _columnFirst[column] = _columnFirst[column] < 0 ? row : _columnFirst[column];
                    _columnLast[column] = row;
                }
                ++column;
            }
        }
        for (int column = _firstColumn; column < _endColumn; ++column) {
            const int first = _columnFirst[column];
            const int last = _columnLast[column];
            if (first < 0) {
                continue;
            }
            if (runStart >= 0 && column - runEnd > JoinedGap) {
                emit();
                runStart = -1;
            }
            if (runStart < 0) {
                runStart = column;
                runTop = first;
                runBottom = last + 1;
            }
            runEnd = column + 1;
            runTop = std::min(runTop, first);
            runBottom = std::max(runBottom, last + 1);
        }
        if (runStart >= 0) {
            emit();
        }
    }
    // Each rectangle costs the device a pass over the batches that cross it, as much as drawing a few thousand
    // pixels: the two that waste the least when joined become one while that waste is less, or while there are too
    // many.
    // What each pair would waste is kept, and only the joined rectangle's pairs are worked out again.
    const auto wasteOf = [&](std::size_t one, std::size_t other) {
        return _boxes[one].Union(_boxes[other]).Area() - _boxes[one].Area() - _boxes[other].Area() +
               _boxes[one].Intersection(_boxes[other]).Area();
    };
    const std::size_t count = _boxes.size();
    _wastes.resize(count * count);
    for (std::size_t one = 0; one < count; ++one) {
        for (std::size_t other = one + 1; other < count; ++other) {
            _wastes[one * count + other] = wasteOf(one, other);
        }
    }
    // The rectangles still apart, in their order, by their places in the table.
    _apart.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        _apart[index] = index;
    }
    while (_apart.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
        for (std::size_t one = 0; one < _apart.size(); ++one) {
            const std::int64_t* row = &_wastes[_apart[one] * count];
            for (std::size_t other = one + 1; other < _apart.size(); ++other) {
                if (row[_apart[other]] < leastWaste) {
                    leastWaste = row[_apart[other]];
                    first = one;
                    second = other;
                }
            }
        }
        if (leastWaste > _screen.Area() / JoinedWastePart && _apart.size() <= MostBoxes) {
            break;
        }
        const std::size_t joined = _apart[first];
        _boxes[joined] = _boxes[joined].Union(_boxes[_apart[second]]);
        _apart.erase(_apart.begin() + static_cast<std::ptrdiff_t>(second));
        for (std::size_t at = 0; at < _apart.size(); ++at) {
            const std::size_t other = _apart[at];
            if (at < first) {
                _wastes[other * count + joined] = wasteOf(other, joined);
            } else if (at > first) {
                _wastes[joined * count + other] = wasteOf(joined, other);
            }
        }
    }
    for (std::size_t at = 0; at < _apart.size(); ++at) {
        _boxes[at] = _boxes[_apart[at]];
    }
    _boxes.resize(_apart.size());
    if (static_cast<double>(Area()) > WholeScreenShare * static_cast<double>(_screen.Area())) {
        _boxes.assign(1, _screen);
    }
}

std::int64_t Damage::Area() const {
    std::int64_t area = 0;
    for (const PixelBox& box : Boxes()) {
        area += box.Area();
    }
    return area;
}

}  // namespace hollyfen
