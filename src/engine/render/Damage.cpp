#include "engine/render/Damage.h"

#include <algorithm>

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
    if (_boxes.size() > MostBoxes ||
        static_cast<double>(Area()) > WholeScreenShare * static_cast<double>(_screen.Area())) {
        PixelBox all = _boxes.front();
        for (const PixelBox& each : _boxes) {
            all = all.Union(each);
        }
        if (static_cast<double>(all.Area()) > WholeScreenShare * static_cast<double>(_screen.Area())) {
            all = _screen;
        }
        _boxes.assign(1, all);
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
