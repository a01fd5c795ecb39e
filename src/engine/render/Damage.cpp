#include "engine/render/Damage.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace hollyfen {
namespace {

/// Past this share of the screen, drawing it all is as cheap as drawing the parts, and simpler.
constexpr double WholeScreenShare = 0.6;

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

bool PixelBox::Touches(const PixelBox& other) const {
    return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
}

Damage Damage::Between(std::span<const DrawnPiece> before, std::span<const DrawnPiece> after, PixelBox screen) {
    Damage damage;
    damage._screen = screen;
    if (before.size() == after.size()) {
        for (std::size_t piece = 0; piece < before.size(); ++piece) {
            if (before[piece] != after[piece]) {
                damage.Add(before[piece].bounds);
                damage.Add(after[piece].bounds);
            }
        }
        return damage;
    }
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t common = 0;
    while (common < shorter && before[common] == after[common]) {
        ++common;
    }
    std::size_t tail = 0;
    while (tail < shorter - common && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    for (const DrawnPiece& piece : before.subspan(common, before.size() - common - tail)) {
        damage.Add(piece.bounds);
    }
    for (const DrawnPiece& piece : after.subspan(common, after.size() - common - tail)) {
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
