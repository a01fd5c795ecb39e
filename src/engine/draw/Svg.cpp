/*
 * Checks SVG text, reads its size and slicing, and rasterises the whole or a box of it through
 * SDL_image. Each call parses the text anew into a `Document`, whose constructor surveys the tree
 * for elements that cannot be drawn and for targets of `use`. Rasterising then turns the asked
 * part into a box of pixels, rewrites the tree to show just that box, and prints it as text for
 * the loader. The rewriting changes the tree for good, so a `Document` serves one rasterising;
 * nothing is shared between calls.
 */
#include "engine/draw/Svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <vector>

#include <SDL_image.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include "core/Errors.h"
#include "core/math/NumberList.h"
#include "engine/render/Sdl.h"

namespace hollyfen::Svg {
namespace {

// Refused wherever they stand in the tree, even where nothing refers to them.
constexpr std::array<std::string_view, 6> Undrawable{"clipPath", "filter", "image", "mask", "pattern", "text"};
constexpr std::array GradientCoordinates{"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
/// Stops a `use` that leads back to itself, and copies of copies that double at every step.
constexpr int MostElements = 100000;
// Bounds the recursion twice: in the text as it was read, and again in `ExpandUse`, since copies
// can nest deeper than the text does.
constexpr int DeepestNesting = 48;
constexpr float LargestSide = 100000.0F;
/// Pixels round a part of a picture that are rasterised with it, for the filtering of its edge.
constexpr int PartMargin = 2;

/// Pixels from the top left: the first column and row, and those past the last.
struct Box {
    // The ends are exclusive, so x1 - x0 is the width; a box has at least one pixel each way.
    int x0, y0, x1, y1;
};

// Removing first keeps an element from having the same attribute twice; where there is none to
// remove, nothing happens.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

/// A checked SVG text, which can rewrite itself into the subset that the rasteriser understands.
class Document {
public:
    // Keeps views of both strings, which must outlive the document: `Fail` counts lines in the
    // text long after the parsing.
    Document(std::string_view text, std::string_view name) : _text(text), _name(name) {
        if (const pugi::xml_parse_result result = _xml.load_buffer(text.data(), text.size()); !result) {
            Fail(result.offset, result.description());
        }
        _root = _xml.child("svg");
        if (!_root) {
            Fail(0, "the root is not <svg>");
        }
        Survey(_root, 0);
    }

    Header ReadHeader() const {
        Vec2 size{_root.attribute("width").as_float(), _root.attribute("height").as_float()};
        // One side missing or 0 is enough to take both from the viewBox: a width of 50 without a
        // height, and a viewBox of "0 0 200 100", give 200 by 100.
        if (const auto box = Numbers("viewBox"); box.size() == 4 && size.x * size.y == 0.0F) {
            size = {box[2], box[3]};
        }
        // Written as a negated test so that a NaN, which compares false with everything, fails as
        // well.
        if (!(size.x > 0.0F && size.y > 0.0F)) {
            Fail(_root.offset_debug(), "the picture needs a width and a height, or a viewBox");
        }
        if (!(size.x < LargestSide && size.y < LargestSide)) {
            Fail(_root.offset_debug(), fmt::format("the picture's size, {} by {}, is not below {} on each side", size.x,
                                                   size.y, LargestSide));
        }
        return {size, ReadBorders(), ReadFinestScale()};
    }

    /// The same picture, filling a whole number of pixels, so that no edge is left half covered; of a picture of
    /// `width` by `height` pixels, only the pixels of `box`.
    std::string Simplified(Vec2 size, int width, int height, const Box& box) {
        // With no viewBox, a new width and height would only change the canvas and leave the
        // shapes at their old scale.
        if (!_root.attribute("viewBox")) {
            SetAttribute(_root, "viewBox", fmt::format("0 0 {} {}", size.x, size.y));
        }
        if (box.x0 != 0 || box.y0 != 0 || box.x1 != width || box.y1 != height) {
            const std::vector<float> view = Numbers("viewBox");
            if (view.size() != 4) {
                Fail(_root.offset_debug(), "a viewBox takes four numbers");
            }
            // Units to a pixel each way. A viewBox of "0 0 100 50" on 200 by 100 pixels gives 0.5
            // for both, so the box from (20, 10) to (60, 30) becomes "10 5 20 10". Dividing by the
            // whole's size, not the box's, is what keeps every part on the same pixel grid.
            const float across = view[2] / static_cast<float>(width);
            const float down = view[3] / static_cast<float>(height);
            SetAttribute(
                _root, "viewBox",
                fmt::format("{} {} {} {}", view[0] + static_cast<float>(box.x0) * across,
                            view[1] + static_cast<float>(box.y0) * down, static_cast<float>(box.x1 - box.x0) * across,
                            static_cast<float>(box.y1 - box.y0) * down));
        }
        SetAttribute(_root, "width", std::to_string(box.x1 - box.x0));
        SetAttribute(_root, "height", std::to_string(box.y1 - box.y0));
        // Rounding to whole pixels can alter the proportions: 10 by 3.3 units at scale 1 are 10 by
        // 3 pixels. By default SVG would keep the proportions and leave a gap at two sides.
        SetAttribute(_root, "preserveAspectRatio", "none");
        Simplify(_root, 0);
        std::ostringstream text;
        _root.print(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
        const std::string_view before = _text.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
        throw ParseError(fmt::format("{}:{}: {}", _name, std::ranges::count(before, '\n') + 1, problem));
    }

    // A list that cannot be read fails with the line of the root, whichever attribute it came
    // from.
    std::vector<float> Numbers(const char* attribute) const {
        try {
            return ParseNumberList(_root.attribute(attribute).value());
        } catch (const Error& error) {
            Fail(_root.offset_debug(), error.what());
        }
    }

    void Survey(pugi::xml_node element, int depth) {
        if (depth > DeepestNesting) {
            Fail(element.offset_debug(), "elements are nested too deeply");
        }
        if (std::ranges::find(Undrawable, element.name()) != Undrawable.end()) {
            Fail(element.offset_debug(), fmt::format("<{}> cannot be drawn", element.name()));
        }
        if (const pugi::xml_attribute id = element.attribute("id")) {
            // The key has the "#" in front, to match a reference as it is written. Of elements
            // with the same id, the first in the text is kept.
            _byReference.emplace(fmt::format("#{}", id.value()), element);
        }
        for (const pugi::xml_node child : element.children()) {
            Survey(child, depth + 1);
        }
    }

    SliceBorders ReadBorders() const {
        const std::vector<float> slice = Numbers("data-slice");
        if (slice.empty()) {
            return {};
        }
        if (slice.size() == 3 || slice.size() > 4) {
            Fail(_root.offset_debug(), "data-slice takes one, two or four numbers");
        }
        // The remainders repeat a short list: "4" gives 4 four times, and "4 8" gives 4, 8, 4, 8.
        // Three numbers would wrap unevenly, hence the refusal above.
        return {slice[0], slice[1 % slice.size()], slice[2 % slice.size()], slice[3 % slice.size()]};
    }

    std::optional<float> ReadFinestScale() const {
        const std::vector<float> scale = Numbers("data-finest");
        if (scale.size() > 1 || (scale.size() == 1 && !(scale[0] > 0.0F))) {
            Fail(_root.offset_debug(), "data-finest takes one number above 0");
        }
        return scale.empty() ? std::nullopt : std::optional(scale[0]);
    }

    // Works from the top down: a `use` gets its copy before its children are walked, so that the
    // copy is simplified in turn, with any `use` inside it. `kind` views the element's own name,
    // which `ExpandUse` changes, so it must not be read after that call.
    void Simplify(pugi::xml_node element, int depth) {
        ++_elements;
        const std::string_view kind = element.name();
        if (kind == "use") {
            ExpandUse(element, depth);
        } else if (kind.ends_with("Gradient")) {
            FractionsToPercentages(element);
        }
        for (const pugi::xml_node child : element.children()) {
            Simplify(child, depth + 1);
        }
    }

    void ExpandUse(pugi::xml_node use, int depth) {
        const char* reference = use.attribute("href").as_string(use.attribute("xlink:href").value());
        const auto target = _byReference.find(reference);
        // A loop goes deeper with each copy until the nesting stops it. Doubling stays shallow and
        // needs the count: seventeen steps of two copies each already give 131072 elements.
        if (target == _byReference.end() || depth > DeepestNesting || _elements > MostElements) {
            Fail(use.offset_debug(), fmt::format("<use> cannot copy \"{}\"", reference));
        }
        // SVG applies the last transform in a list first, so the shift comes within the element's
        // own transform: with scale(2), an x of 5 moves the copy by 10.
        SetAttribute(use, "transform",
                     fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                 use.attribute("x").as_float(), use.attribute("y").as_float()));
        // The copy comes before the renaming. If the target holds this very `use`, its copy then
        // still holds a `use` and runs into the limits, instead of passing as a plain group. As a
        // group, the element hands its own fill and stroke down to the copy.
        use.append_copy(target->second);
        use.set_name("g");
    }

    /// The rasteriser would read x2="1" as one pixel of the shape's box instead of all of it.
    static void FractionsToPercentages(pugi::xml_node gradient) {
        if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") {
            return;
        }
        for (const char* name : GradientCoordinates) {
            pugi::xml_attribute coordinate = gradient.attribute(name);
            // "0.25" becomes "25%". Values that already are percentages stay, so a gradient copied
            // after its conversion is not multiplied twice, and absent ones are not added, so
            // their defaults hold.
            if (coordinate && !std::string_view(coordinate.value()).ends_with('%')) {
                coordinate = fmt::format("{}%", coordinate.as_float() * 100.0F).c_str();
            }
        }
    }

    std::string_view _text;
    std::string_view _name;
    pugi::xml_document _xml;
    pugi::xml_node _root;
    std::unordered_map<std::string, pugi::xml_node> _byReference;
    int _elements = 0;
};

Bitmap RasteriseBox(std::string_view text, std::string_view name, Vec2 size, Pixels whole, const Box& box) {
    // Must live until the surface is loaded, since the stream reads this memory without copying
    // it.
    const std::string simple = Document(text, name).Simplified(size, whole.width, whole.height, box);
    SDL_RWops* stream = SDL_RWFromConstMem(simple.data(), static_cast<int>(simple.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    Bitmap bitmap = Sdl::ToBitmap(surface);
    // Where the whole's top left lies as seen from this bitmap: a box that starts at column 20 has
    // an origin of -20.
    bitmap.origin = {-static_cast<float>(box.x0), -static_cast<float>(box.y0)};
    bitmap.extent = {static_cast<float>(whole.width), static_cast<float>(whole.height)};
    return bitmap;
}

}  // namespace

Header ReadHeader(std::string_view text, std::string_view name) {
    return Document(text, name).ReadHeader();
}

Pixels PixelsOf(Vec2 size, float scale) {
    // Rounds halves away from zero, so 2.5 pixels become 3, and a side too thin for a pixel still
    // gets one.
    const auto pixels = [&](float side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {pixels(size.x), pixels(size.y)};
}

Bitmap Rasterise(std::string_view text, std::string_view name, Vec2 size, float scale, const Rect& part) {
    const Pixels whole = PixelsOf(size, scale);
    // The pixels that the part touches, and a margin round them for the filtering.
    const auto from = [](float fraction, int length) {
        return std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(length))) - PartMargin, 0,
                          length - 1);
    };
    // With 100 pixels, a part from 0.25 to 0.5 takes 25 - 2 = 23 to 50 + 2 = 52. `from` gives at
    // most length - 1, so least + 1 never passes length, as `std::clamp` requires, and a part
    // beyond the edge still yields a pixel.
    const auto to = [](float fraction, int length, int least) {
        return std::clamp(static_cast<int>(std::ceil(fraction * static_cast<float>(length))) + PartMargin, least + 1,
                          length);
    };
    Box box{from(part.min.x, whole.width), from(part.min.y, whole.height), 0, 0};
    box.x1 = to(part.max.x, whole.width, box.x0);
    box.y1 = to(part.max.y, whole.height, box.y0);
    return RasteriseBox(text, name, size, whole, box);
}

Bitmap RasteriseRows(std::string_view text, std::string_view name, Vec2 size, float scale, int first, int end) {
    const Pixels whole = PixelsOf(size, scale);
    // Clamped first, so that first + 1 is a valid least end. Of a picture 100 pixels high, rows 96
    // to 128 become 96 to 100, and rows from 100 on become the last row alone.
    first = std::clamp(first, 0, whole.height - 1);
    return RasteriseBox(text, name, size, whole, {0, first, whole.width, std::clamp(end, first + 1, whole.height)});
}

}  // namespace hollyfen::Svg
