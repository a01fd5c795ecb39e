#include "engine/render/Damage.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace hollyfen {
namespace {

/// Past this share of the screen, drawing it all is as cheap as drawing the parts, and simpler.
constexpr double WholeScreenShare = 0.6;
/// How far on a piece that may have come or gone between two frames is looked for.
constexpr std::size_t LookAhead = 16;

}  // namespace

PixelBox PixelBox::Intersection(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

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

Damage Damage::Between(std::span<const DrawnPiece> before, std::span<const DrawnPiece> after, PixelBox screen) {
    Damage damage;
    damage._screen = screen;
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
                damage.Add(after[is].bounds);
            }
        } else if (went < before.size()) {
            for (; was < went; ++was) {
                damage.Add(before[was].bounds);
            }
        } else {
            damage.Add(before[was++].bounds);
            damage.Add(after[is++].bounds);
        }
    }
    for (const DrawnPiece& piece : before.subspan(was)) {
        damage.Add(piece.bounds);
    }
    for (const DrawnPiece& piece : after.subspan(is)) {
        damage.Add(piece.bounds);
    }
    return damage;
}

Damage Damage::Whole(PixelBox screen) {
    Damage damage;
    damage._screen = screen;
    damage.Add(screen);
    return damage;
}

void Damage::Add(PixelBox box) {
    box = box.Intersection(_screen);
    if (box.IsEmpty()) {
        return;
    }
    // A box that meets others swallows them, and may then meet more.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto other = _boxes.begin(); other != _boxes.end(); ++other) {
            if (other->Touches(box)) {
                box = box.Union(*other);
                _boxes.erase(other);
                merged = true;
                break;
            }
        }
    }
    _boxes.push_back(box);
    // Too many, and the two that waste the least when joined become one, which may then meet others.
    while (_boxes.size() > MostBoxes) {
        std::size_t first = 0;
        std::size_t second = 1;
        std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
        for (std::size_t one = 0; one < _boxes.size(); ++one) {
            for (std::size_t other = one + 1; other < _boxes.size(); ++other) {
                const std::int64_t waste =
                    _boxes[one].Union(_boxes[other]).Area() - _boxes[one].Area() - _boxes[other].Area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    first = one;
                    second = other;
                }
            }
        }
        const PixelBox joined = _boxes[first].Union(_boxes[second]);
        _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(second));
        _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(first));
        Add(joined);
    }
    if (static_cast<double>(Area()) > WholeScreenShare * static_cast<double>(_screen.Area())) {
        _boxes.assign(1, _screen);
    }
}

std::int64_t Damage::Area() const {
    std::int64_t area = 0;
    for (const PixelBox& box : _boxes) {
        area += box.Area();
    }
    return area;
}

}  // namespace hollyfen
