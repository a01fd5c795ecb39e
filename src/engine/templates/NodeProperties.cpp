#include "engine/templates/NodeProperties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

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
    return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

void SetAnchors(Node& node, std::string_view text) {
    const Rect anchors = ParseAnchors(text);
    node.SetAnchors(anchors.min, anchors.max);
}

/// One margin for all sides, "horizontal vertical", or "left top right bottom".
void Inset(Node& node, std::string_view text) {
    const auto n = ParseNumberList(text);
    if (n.empty() || 4 % n.size() != 0) {
        throw FormatError(fmt::format("'{}' is no margin", text));
    }
    const Vec2 low{n[0], n[3 % n.size()]};
    const Vec2 both = low + Vec2{n[2 % n.size()], n[1 % n.size()]};
    node.SetSizeDelta(node.SizeDelta() - both);
    node.SetPosition(node.Position() + low - both * node.Pivot());
}

template <class T, void (Node::*Setter)(T)>
void Set(Node& node, std::string_view text) {
    T value{};
    ParseInto(ValueOf(value), text);
    (node.*Setter)(std::move(value));
}

struct Property {
    std::string_view name;
    void (*set)(Node& node, std::string_view text);
};

/// In the order in which they are applied.
constexpr std::array<Property, 15> Properties{{
    {"name", Set<std::string, &Node::SetName>},
    {"anchor", SetAnchors},
    {"pivot", [](Node& node, std::string_view text) { node.SetPivot(ParseAnchors(text).min); }},
    {"at", Set<Vec2, &Node::SetPosition>},
    {"size", Set<Vec2, &Node::SetSizeDelta>},
    {"margin", Inset},
    {"scale", Set<Vec2, &Node::SetScale>},
    {"rotation", Set<float, &Node::SetRotation>},
    {"active", Set<bool, &Node::SetActive>},
    {"alpha", Set<float, &Node::SetAlpha>},
    {"clips", Set<bool, &Node::SetClips>},
    {"order", Set<std::optional<int>, &Node::SetSortingOrder>},
    {"hit", Set<bool, &Node::SetCatchesHits>},
    {"interactive", Set<bool, &Node::SetInteractive>},
    {"layer", Set<Layer, &Node::SetLayer>},
}};

/// A size cannot be negative but along an axis that the anchors stretch, where it is what the node lacks of their span.
void CheckSize(const Node& node) {
    const Vec2 size = node.SizeDelta();
    const Vec2 span = node.AnchorMax() - node.AnchorMin();
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        throw FormatError("a size must be finite");
    }
    if ((size.x < 0.0F && span.x == 0.0F) || (size.y < 0.0F && span.y == 0.0F)) {
        throw FormatError("a size is negative only along an axis that the anchors stretch");
    }
}

/// A kit template's default size is for when it stands free: along an axis that its user stretches, it does not count.
void DropOverriddenSize(Node& node, const TemplateElement& element) {
    const TemplateAttribute* size = element.Find("size");
    const TemplateAttribute* anchor = element.Find("anchor");
    if (anchor != nullptr && anchor > size && anchor->scope != size->scope) {
        const Vec2 span = node.AnchorMax() - node.AnchorMin();
        node.SetSizeDelta(node.SizeDelta() * Vec2{span.x == 0.0F ? 1.0F : 0.0F, span.y == 0.0F ? 1.0F : 0.0F});
    }
}

}  // namespace

bool IsNodeProperty(std::string_view name) {
    return std::ranges::find(Properties, name, &Property::name) != Properties.end();
}

void SetNodeProperties(Node& node, const TemplateElement& element) {
    for (const Property& property : Properties) {
        if (const TemplateAttribute* attribute = element.Find(property.name)) {
            try {
                property.set(node, attribute->value);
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
