#include "engine/templates/NodeBuilder.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "engine/templates/FieldBinder.h"
#include "engine/templates/NodeProperties.h"

namespace hollyfen {
namespace {

class NodeBuilder {
public:
    explicit NodeBuilder(std::shared_ptr<const TemplateCopy> outer) { _copy->outer = std::move(outer); }

    std::unique_ptr<Node> MakeNode(const TemplateElement& element) {
        auto node = std::make_unique<Node>(element.defaultName);
        node->SetOrigin(std::make_shared<TemplateOrigin>(TemplateOrigin{&element, _copy}));
        _copy->nodes.emplace(&element, *node);
        AddComponents(*node, element);
        for (const auto& child : element.children) {
            if (child->tag == "Node") {
                node->Adopt(MakeNode(*child));
            } else if (child->tag == "Add") {
                AddComponents(*node, *child);
            }
        }
        SetNodeProperties(*node, element);
        return node;
    }

    /// Comes after all nodes exist, since a reference may point anywhere.
    void SetFields() const {
        for (const auto& [node, element, components] : _unbound) {
            BindComponents(*_copy, *node, *element, components);
        }
    }

private:
    struct Unbound {
        Node* node;
        const TemplateElement* element;
        std::vector<Component*> components;
    };

    void AddComponents(Node& node, const TemplateElement& element) {
        std::vector<Component*> components;
        components.reserve(element.components.size());
        const bool found = element.factories.size() == element.components.size();
        for (std::size_t i = 0; i < element.components.size(); ++i) {
            const auto make = found ? element.factories[i] : ComponentClasses::Find(element.components[i]);
            if (make == nullptr) {
                FailAt(element.place, fmt::format("there is no component '{}'", element.components[i]));
            }
            components.push_back(&node.Attach(make()));
        }
        _unbound.push_back({&node, &element, std::move(components)});
    }

    std::shared_ptr<TemplateCopy> _copy = std::make_shared<TemplateCopy>();
    std::vector<Unbound> _unbound;
};

}  // namespace

Node* TemplateCopy::Find(const TemplateElement& element) const {
    if (const auto found = nodes.find(&element); found != nodes.end()) {
        return found->second.Get();
    }
    return outer ? outer->Find(element) : nullptr;
}

std::unique_ptr<Node> BuildNode(const TemplateOrigin& origin) {
    NodeBuilder builder(origin.copy);
    auto node = builder.MakeNode(*origin.element);
    builder.SetFields();
    return node;
}

}  // namespace hollyfen
