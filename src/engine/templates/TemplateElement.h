#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/templates/ReadyValue.h"

namespace hollyfen {

struct ComponentClass;
struct TemplateElement;

/// The ids of one use of one template file, in the order written.
using IdScope = std::vector<std::pair<std::string, const TemplateElement*>>;

/// "file:line", for errors. The attributes written in one element share one text.
class TemplatePlace {
public:
    TemplatePlace() = default;
    explicit TemplatePlace(std::string text) : _text(std::make_shared<const std::string>(std::move(text))) {}

    operator std::string_view() const { return Text(); }
    operator const std::string&() const { return Text(); }
    const std::string& Text() const;
    bool empty() const { return Text().empty(); }

    friend std::ostream& operator<<(std::ostream& out, const TemplatePlace& place);

private:
    std::shared_ptr<const std::string> _text;
};

struct TemplateAttribute {
    std::string name;
    std::string value;
    /// Where the "#id"s in the value are looked up.
    IdScope* scope = nullptr;
    TemplatePlace place;
    /// The value read ahead, where it could be, or else once a build has read it. Only the thread that owns the
    /// library changes it.
    [[no_unique_address]] mutable ReadyValue ready;

    static constexpr std::int8_t NotYetKnown = -2;
    static constexpr std::int8_t NoNodeProperty = -1;
    /// On a `Node`, which of the node's own properties this sets, by its place in the order in which they are applied;
    /// found once the templates are read ahead.
    std::int8_t nodeProperty = NotYetKnown;
};

/// A field of one of an element's components that an attribute or a `Field` child sets, or a reference that no
/// attribute fills in and that a build must refuse.
struct FieldBinding {
    static constexpr std::int32_t EnabledFlag = INT32_MIN;
    static constexpr std::int32_t None = -1;

    const ValueType* type = nullptr;
    /// From the component's address; `EnabledFlag` for its flag.
    std::int32_t offset = EnabledFlag;
    /// In the element's children, or `None`.
    std::int32_t child = None;
    /// In the element's attributes, or `None`.
    std::int32_t attribute = None;
    /// In the element's components.
    std::uint16_t component = 0;
    /// In the fields that the component's class lists, for what an error says.
    std::uint16_t field = 0;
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
    /// The classes of `components`, found ahead where the templates were expanded; a class that is unknown is null.
    std::vector<const ComponentClass*> classes;
    std::vector<TemplateAttribute> attributes;
    std::vector<std::unique_ptr<TemplateElement>> children;
    /// The scopes of the templates that have this element as their top, innermost first.
    std::vector<std::unique_ptr<IdScope>> scopes;
    /// What a build sets in the components of a `Node` or an `Add`, in the order in which their `Describe`s list it,
    /// worked out where the values were read ahead. Only while `bound` is it all, and the build asks no `Describe`.
    std::vector<FieldBinding> bindings;
    bool bound = false;
    /// The `Node`s at and below this one, once read ahead.
    std::uint32_t nodeCount = 0;
};

/// Raises a `ParseError` that begins with the place.
[[noreturn]] void FailAt(std::string_view place, std::string_view problem);

/// Splits at "|" when there is one, and otherwise at blanks.
std::vector<std::string> SplitTemplateList(std::string_view text);

}  // namespace hollyfen
