#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hollyfen {

struct TemplateElement;

/// The ids of one use of one template file, in the order written.
using IdScope = std::vector<std::pair<std::string, const TemplateElement*>>;

struct TemplateAttribute {
    std::string name;
    std::string value;
    /// Where the "#id"s in the value are looked up.
    IdScope* scope = nullptr;
    /// "file:line", for errors.
    std::string place;
};

/// An element of a template once every kit tag, parameter, slot and repeat has been worked out. Its tag is "Node",
/// "Add", "Field" or "Item".
struct TemplateElement {
    const TemplateAttribute* Find(std::string_view name) const {
        const auto found = std::ranges::find(attributes, name, &TemplateAttribute::name);
        return found != attributes.end() ? &*found : nullptr;
    }

    std::string tag;
    std::string place;
    /// The node's name unless an attribute gives one.
    std::string defaultName;
    std::vector<std::string> components;
    std::vector<TemplateAttribute> attributes;
    std::vector<std::unique_ptr<TemplateElement>> children;
    /// The scopes of the templates that have this element as their top, innermost first.
    std::vector<std::unique_ptr<IdScope>> scopes;
};

/// Raises a `ParseError` that begins with the place.
[[noreturn]] void FailAt(std::string_view place, std::string_view problem);

/// Splits at "|" when there is one, and otherwise at blanks.
std::vector<std::string> SplitTemplateList(std::string_view text);

}  // namespace hollyfen
