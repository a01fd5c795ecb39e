/*
 * Builds nodes from a template element in two passes. The first walks the element tree, makes the
 * nodes and their components, and notes which components belong to which element. The second binds
 * the component fields, once the list of nodes is sorted for lookup. Both passes share one
 * TemplateCopy, which later answers which node an element became.
 */
#include "engine/templates/NodeBuilder.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <span>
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
    NodeBuilder(std::shared_ptr<const TemplateCopy> outer, const TemplateElement& top) {
        _copy->outer = std::move(outer);
        _copy->nodes.reserve(top.nodeCount);
    }

    std::unique_ptr<Node> MakeNode(const TemplateElement& element) {
        // A deque keeps its entries in place as it grows, so the pointer to the newest entry,
        // which shares ownership of the whole block, stays valid. A vector would move them.
        auto node = std::make_unique<Node>(element.defaultName);
        // The nodes of one copy share one block of origins, which lives as long as any of them.
        _origins->push_back({&element, _copy});
        node->SetOrigin(std::shared_ptr<const TemplateOrigin>(_origins, &_origins->back()));
        _copy->nodes.emplace_back(&element, *node);
        std::size_t components = element.components.size();
        std::size_t children = 0;
        for (const auto& child : element.children) {
            components += child->tag == "Add" ? child->components.size() : 0;
            children += child->tag == "Node" ? 1 : 0;
        }
        node->ReserveComponents(components);
        node->ReserveChildren(children);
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
        // TemplateCopy::Find searches by halves, so the nodes must be in address order before any
        // field is bound.
        std::ranges::sort(_copy->nodes, std::less<>(), &std::pair<const TemplateElement*, Weak<Node>>::first);
        for (const Unbound& unbound : _unbound) {
            BindComponents(*_copy, *unbound.node, *unbound.element,
                           std::span(_components).subspan(unbound.first, unbound.element->components.size()));
        }
    }

private:
    struct Unbound {
        Node* node;
        const TemplateElement* element;
        /// In `_components`.
        std::size_t first;
    };

    void AddComponents(Node& node, const TemplateElement& element) {
        // Noted before the components are attached, so that `first` is where they will start:
        // after three components, an element with two gets 3 and owns entries 3 and 4. An index
        // outlasts the growth of `_components`.
        _unbound.push_back({&node, &element, _components.size()});
        // Classes resolved beforehand count only when there is one for each component; otherwise
        // each is looked up by name.
        const bool found = element.classes.size() == element.components.size();
        for (std::size_t i = 0; i < element.components.size(); ++i) {
            const ComponentClass* type =
                found ? element.classes[i] : ComponentClasses::FindClass(element.components[i]);
            if (type == nullptr) {
                FailAt(element.place, fmt::format("there is no component '{}'", element.components[i]));
            }
            _components.push_back(&node.Attach(type->make(), type->catchesHits));
        }
    }

    std::shared_ptr<TemplateCopy> _copy = std::make_shared<TemplateCopy>();
    std::shared_ptr<std::deque<TemplateOrigin>> _origins = std::make_shared<std::deque<TemplateOrigin>>();
    std::vector<Unbound> _unbound;
    std::vector<Component*> _components;
};

}  // namespace

// An element outside this copy is sought in the copies around it, which lets a clone refer to
// nodes beside its original. An element listed here whose node is gone gives null without asking
// further out.
Node* TemplateCopy::Find(const TemplateElement& element) const {
    const auto found = std::ranges::lower_bound(nodes, &element, std::less<>(), &decltype(nodes)::value_type::first);
    if (found != nodes.end() && found->first == &element) {
        return found->second.Get();
    }
    return outer ? outer->Find(element) : nullptr;
}

std::unique_ptr<Node> BuildNode(const TemplateOrigin& origin) {
    NodeBuilder builder(origin.copy, *origin.element);
    auto node = builder.MakeNode(*origin.element);
    builder.SetFields();
    return node;
}

}  // namespace hollyfen
