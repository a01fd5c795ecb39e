#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/records/Value.h"
#include "engine/templates/NodeBuilder.h"
#include "engine/templates/ReadyValue.h"

namespace hollyfen {

/// Sets a flag, number, duration, text, enumeration or anything with `Parse` from the text of an attribute.
void ParseInto(Value value, std::string_view text);

/// Sets the fields of the components that an element names from its attributes and `Field` children. Each goes to the
/// first component that lists it; one that none lists, and a required reference left empty, are errors.
void BindComponents(const TemplateCopy& copy, Node& node, const TemplateElement& element,
                    std::span<Component* const> components);

/// Works out which field of the element's components each of its attributes and `Field` children sets, from what is
/// known of their classes, so that a build sets them without asking `Describe`. An element where a class is not known,
/// or where something would be left over, is bound as ever.
void PlanBindings(TemplateElement& element, std::span<const ClassFields* const> classes);

/// Notes the fields of up to `count` more component classes, by making one of each that goes nowhere; false once every
/// class is known. A class is also known once it has been built.
bool LearnFieldTypes(std::size_t count);
/// The fields of the component classes known so far, for reading templates ahead on another thread.
FieldTypes KnownFieldTypes();

/// The method that a component offers under that name in its `Describe`; empty when it has none.
Action FindMethod(Component& component, std::string_view name);

}  // namespace hollyfen
