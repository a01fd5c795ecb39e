/*
 * Applies an element's node attributes, such as anchors, size and margin, to a node through one
 * table that pairs each name with a setter and an optional step that parses ahead.
 * PrepareNodeProperties stores the table index and the parsed value in each attribute.
 * SetNodeProperties then uses these, or searches and parses by name when nothing was prepared. The
 * table's order decides the order of application, because later properties build on earlier ones.
 */
#include "engine/templates/NodeProperties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/math/NumberList.h"
#include "core/records/TypeOf.h"
#include "engine/templates/FieldBinder.h"

namespace hollyfen {
namespace {

struct NamedAnchors {
    std::string_view name;
    Rect anchors;
};

// Each entry holds the low corner, then the high one, as fractions with y growing upwards. Equal
// corners make a point; corners that differ along an axis stretch the node there, so "fill-x" runs
// from 0 to 1 in x at half height.
constexpr std::array<NamedAnchors, 16> AnchorNames{{
    {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"left", {{0.0F, 0.5F}, {0.0F, 0.5F}}},
    {"right", {{1.0F, 0.5F}, {1.0F, 0.5F}}},
    {"top", {{0.5F, 1.0F}, {0.5F, 1.0F}}},
    {"bottom", {{0.5F, 0.0F}, {0.5F, 0.0F}}},
    {"top-left", {{0.0F, 1.0F}, {0.0F, 1.0F}}},
    {"top-right", {{1.0F, 1.0F}, {1.0F, 1.0F}}},
    {"bottom-left", {{0.0F, 0.0F}, {0.0F, 0.0F}}},
    {"bottom-right", {{1.0F, 0.0F}, {1.0F, 0.0F}}},
    {"fill", {{0.0F, 0.0F}, {1.0F, 1.0F}}},
    {"fill-x", {{0.0F, 0.5F}, {1.0F, 0.5F}}},
    {"fill-y", {{0.5F, 0.0F}, {0.5F, 1.0F}}},
    {"fill-top", {{0.0F, 1.0F}, {1.0F, 1.0F}}},
    {"fill-bottom", {{0.0F, 0.0F}, {1.0F, 0.0F}}},
    {"fill-left", {{0.0F, 0.0F}, {0.0F, 1.0F}}},
    {"fill-right", {{1.0F, 0.0F}, {1.0F, 1.0F}}},
}};

/// A name, one point, or two.
Rect ParseAnchors(std::string_view text) {
    if (const auto named = std::ranges::find(AnchorNames, text, &NamedAnchors::name); named != AnchorNames.end()) {
        return named->anchors;
    }
    const auto n = ParseNumberList(text);
    if (n.size() != 2 && n.size() != 4) {
        throw FormatError(fmt::format("'{}' is no anchor", text));
    }
    // With two numbers both corners read the same pair, so "0.5 1" gives the point (0.5, 1) twice.
    // With four, "0 0 1 0.5" gives (0, 0) and (1, 0.5).
    return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

/// Read ahead where the templates were expanded, or else now.
Rect AnchorsOf(const TemplateAttribute& attribute) {
    const Rect* ready = attribute.ready.Get<Rect>();
    return ready != nullptr ? *ready : ParseAnchors(attribute.value);
}

void SetAnchors(Node& node, const TemplateAttribute& attribute) {
    const Rect anchors = AnchorsOf(attribute);
    node.SetAnchors(anchors.min, anchors.max);
}

// A pivot accepts the same texts as an anchor but takes only the low corner, so "top-left" gives
// (0, 1).
void SetPivot(Node& node, const TemplateAttribute& attribute) {
    node.SetPivot(AnchorsOf(attribute).min);
}

/// One margin for all sides, "horizontal vertical", or "left top right bottom"; held as the insets of the low corner
/// (left, bottom) and of the high one (right, top).
Rect ParseMargin(std::string_view text) {
    const auto n = ParseNumberList(text);
    // Only 1, 2 and 4 divide 4 evenly, so three numbers or more than four are refused. The check
    // for an empty list comes first because it guards the division.
    if (n.empty() || 4 % n.size() != 0) {
        throw FormatError(fmt::format("'{}' is no margin", text));
    }
    // The indices wrap around for short lists: "10 20" gives 10 for left and right and 20 for
    // bottom and top. "1 2 3 4" gives the low insets (1, 4) and the high ones (3, 2).
    return {{n[0], n[3 % n.size()]}, {n[2 % n.size()], n[1 % n.size()]}};
}

// Shrinks the node by both insets and shifts it so that its low corner moves in by the low inset,
// whatever the pivot. With 10 on the left, 30 on the right and a pivot of 0.5, the width loses 40
// and the position changes by 10 - 40 * 0.5 = -10. It adjusts the current size and position, so
// "pivot", "at" and "size" must have been applied already.
void Inset(Node& node, const TemplateAttribute& attribute) {
    const Rect* ready = attribute.ready.Get<Rect>();
    const Rect margin = ready != nullptr ? *ready : ParseMargin(attribute.value);
    const Vec2 both = margin.min + margin.max;
    node.SetSizeDelta(node.SizeDelta() - both);
    node.SetPosition(node.Position() + margin.min - both * node.Pivot());
}

template <class T, void (Node::*Setter)(T)>
void Set(Node& node, const TemplateAttribute& attribute) {
    // Only trivially copyable types are looked for among the values read ahead; a string is parsed
    // at each build.
    if constexpr (std::is_trivially_copyable_v<T>) {
        if (const T* ready = attribute.ready.Get<T>()) {
            (node.*Setter)(*ready);
            return;
        }
    }
    T value{};
    ParseInto(ValueOf(value), attribute.value);
    (node.*Setter)(std::move(value));
}

/// Reads the value ahead as `Set` would. A text that does not fit is left to the build, which says what is wrong.
template <class T>
void Prepare(TemplateAttribute& attribute) {
    try {
        T value{};
        ParseInto(ValueOf(value), attribute.value);
        attribute.ready.Hold(value);
    } catch (const std::exception&) {
        // With nothing held, the setter parses the text again during the build and the error is
        // raised there, at the attribute's place.
        attribute.ready = {};
    }
}

template <Rect (*Parse)(std::string_view)>
void PrepareRect(TemplateAttribute& attribute) {
    try {
        attribute.ready.Hold(Parse(attribute.value));
    } catch (const std::exception&) {
        attribute.ready = {};
    }
}

// An entry's index in the table is what an attribute stores as its `nodeProperty`, so it must fit
// in eight signed bits. When entries are moved, "anchor" must stay before "size", whose check
// reads the anchors, and "margin" after the properties that it adjusts.
struct Property {
    std::string_view name;
    void (*set)(Node& node, const TemplateAttribute& attribute);
    /// Null for what is not read ahead.
    void (*prepare)(TemplateAttribute& attribute) = nullptr;
};

/// In the order in which they are applied.
constexpr std::array<Property, 15> Properties{{
    {"name", Set<std::string, &Node::SetName>},
    {"anchor", SetAnchors, PrepareRect<ParseAnchors>},
    {"pivot", SetPivot, PrepareRect<ParseAnchors>},
    {"at", Set<Vec2, &Node::SetPosition>, Prepare<Vec2>},
    {"size", Set<Vec2, &Node::SetSizeDelta>, Prepare<Vec2>},
    {"margin", Inset, PrepareRect<ParseMargin>},
    {"scale", Set<Vec2, &Node::SetScale>, Prepare<Vec2>},
    {"rotation", Set<float, &Node::SetRotation>, Prepare<float>},
    {"active", Set<bool, &Node::SetActive>, Prepare<bool>},
    {"alpha", Set<float, &Node::SetAlpha>, Prepare<float>},
    {"clips", Set<bool, &Node::SetClips>, Prepare<bool>},
    {"order", Set<std::optional<int>, &Node::SetSortingOrder>, Prepare<std::optional<int>>},
    {"hit", Set<bool, &Node::SetCatchesHits>, Prepare<bool>},
    {"interactive", Set<bool, &Node::SetInteractive>, Prepare<bool>},
    {"layer", Set<Layer, &Node::SetLayer>, Prepare<Layer>},
}};

/// A size cannot be negative but along an axis that the anchors stretch, where it is what the node lacks of their span.
void CheckSize(const Node& node) {
    const Vec2 size = node.SizeDelta();
    const Vec2 span = node.AnchorMax() - node.AnchorMin();
    // Comes first because a NaN would pass the comparisons below.
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        throw FormatError("a size must be finite");
    }
    // A width of -20 is accepted with anchors from 0 to 1, where it means 20 less than their span,
    // but refused when both anchors share one x.
    if ((size.x < 0.0F && span.x == 0.0F) || (size.y < 0.0F && span.y == 0.0F)) {
        throw FormatError("a size is negative only along an axis that the anchors stretch");
    }
}

/// A kit template's default size is for when it stands free: along an axis that its user stretches, it does not count.
void DropOverriddenSize(Node& node, const TemplateElement& element) {
    const TemplateAttribute* size = element.Find("size");
    const TemplateAttribute* anchor = element.Find("anchor");
    // Both point into the same attribute list, so the greater pointer is the later attribute. The
    // size goes only if the anchor follows it and comes from a different scope. `size` is not null
    // here, since this runs just after a size was applied.
    if (anchor != nullptr && anchor > size && anchor->scope != size->scope) {
        const Vec2 span = node.AnchorMax() - node.AnchorMin();
        // Multiplies by 0 along a stretched axis and by 1 elsewhere: a size of 200 by 40 under
        // "fill-x" becomes 0 by 40.
        node.SetSizeDelta(node.SizeDelta() * Vec2{span.x == 0.0F ? 1.0F : 0.0F, span.y == 0.0F ? 1.0F : 0.0F});
    }
}

}  // namespace

bool IsNodeProperty(std::string_view name) {
    return std::ranges::find(Properties, name, &Property::name) != Properties.end();
}

// Uses the stored index where there is one and searches by name only for an attribute that has not
// been prepared.
bool IsNodeProperty(const TemplateAttribute& attribute) {
    return attribute.nodeProperty != TemplateAttribute::NotYetKnown ? attribute.nodeProperty >= 0
                                                                    : IsNodeProperty(attribute.name);
}

void PrepareNodeProperties(TemplateElement& element) {
    for (TemplateAttribute& attribute : element.attributes) {
        const auto property = std::ranges::find(Properties, attribute.name, &Property::name);
        // "at", for example, is stored as 3. Other names are marked too, which tells them apart
        // from attributes not yet looked at.
        attribute.nodeProperty = property != Properties.end() ? static_cast<std::int8_t>(property - Properties.begin())
                                                              : TemplateAttribute::NoNodeProperty;
        if (property != Properties.end() && property->prepare != nullptr) {
            property->prepare(attribute);
        }
    }
}

void SetNodeProperties(Node& node, const TemplateElement& element) {
    // The first attribute speaks for all of them, which holds because PrepareNodeProperties marks
    // the whole list in one go. An element must not be left partly marked.
    const bool known =
        !element.attributes.empty() && element.attributes.front().nodeProperty != TemplateAttribute::NotYetKnown;
    // Each property is applied once, in its order, from the first attribute that names it.
    std::array<const TemplateAttribute*, Properties.size()> given{};
    if (known) {
        for (const TemplateAttribute& attribute : element.attributes) {
            if (attribute.nodeProperty >= 0) {
                // A reference to the slot, filled only while it is null, so of two "size"
                // attributes the earlier one counts.
                const TemplateAttribute*& first = given[static_cast<std::size_t>(attribute.nodeProperty)];
                first = first != nullptr ? first : &attribute;
            }
        }
    } else {
        for (std::size_t index = 0; index < Properties.size(); ++index) {
            given[index] = element.Find(Properties[index].name);
        }
    }
    for (std::size_t index = 0; index < Properties.size(); ++index) {
        const Property& property = Properties[index];
        const TemplateAttribute* attribute = given[index];
        if (attribute != nullptr) {
            try {
                property.set(node, *attribute);
                // The anchors are already set by now. An overridden size is dropped before the
                // check, so the check sees the size that the node keeps.
                if (property.name == "size") {
                    DropOverriddenSize(node, element);
                    CheckSize(node);
                }
            } catch (const Error& error) {
                FailAt(attribute->place, fmt::format("{}: {}", property.name, error.what()));
            }
        }
    }
}

}  // namespace hollyfen
