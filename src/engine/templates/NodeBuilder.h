#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/templates/TemplateElement.h"

namespace hollyfen {

/// The nodes of one copy of a template.
struct TemplateCopy {
    /// Null when the node has been destroyed.
    Node* Find(const TemplateElement& element) const;

    /// In the order of the elements' addresses once the copy is built.
    std::vector<std::pair<const TemplateElement*, Weak<Node>>> nodes;
    /// For a clone, the copy that its original is part of.
    std::shared_ptr<const TemplateCopy> outer;
};

struct TemplateOrigin {
    const TemplateElement* element = nullptr;
    std::shared_ptr<const TemplateCopy> copy;
};

/// Makes the element's nodes and components, outside the scene, and sets their fields.
std::unique_ptr<Node> BuildNode(const TemplateOrigin& origin);

}  // namespace hollyfen
