#pragma once

#include <span>
#include <string_view>

#include "core/records/Value.h"
#include "engine/templates/NodeBuilder.h"

namespace hollyfen {

/// Sets a flag, number, duration, text, enumeration or anything with `Parse` from the text of an attribute.
void ParseInto(Value value, std::string_view text);

/// Sets the fields of the components that an element names from its attributes and `Field` children. Each goes to the
/// first component that lists it; one that none lists, and a required reference left empty, are errors.
void BindComponents(const TemplateCopy& copy, Node& node, const TemplateElement& element,
                    std::span<Component* const> components);

/// The method that a component offers under that name in its `Describe`; empty when it has none.
Action FindMethod(Component& component, std::string_view name);

}  // namespace hollyfen
