#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/templates/TemplateElement.h"

namespace hollyfen {

/// Whether a template attribute of this name sets the node itself, and not a field of a component.
bool IsNodeProperty(std::string_view name);
bool IsNodeProperty(const TemplateAttribute& attribute);

void SetNodeProperties(Node& node, const TemplateElement& element);

/// Reads the values of the element's own node properties ahead, for `SetNodeProperties` to copy.
void PrepareNodeProperties(TemplateElement& element);

}  // namespace hollyfen
