/*
 * Keeps a list of weak node references for each tag. A SmartTag enters its node on creation and
 * takes it out on destruction, and AllTagged and FindTagged read the lists through the registered
 * manager, passing over nodes that are gone.
 */
#include "game/framework/ui/SmartTagManager.h"

#include <algorithm>

namespace hollyfen {

HOLLYFEN_COMPONENT(SmartTag);

void SmartTag::OnCreated() {
    // A tag created while no manager is registered stays unlisted, as nothing here adds it later.
    if (auto* tags = ManagersHolder::TryGetManager<SmartTagManager>()) {
        tags->AddObject(*this);
    }
}

void SmartTag::OnDestroyed() {
    if (auto* tags = ManagersHolder::TryGetManager<SmartTagManager>()) {
        tags->RemoveObject(*this);
    }
}

const SmartTagManager::Nodes* SmartTagManager::Item(std::string_view tag) const {
    const auto found = _map.find(tag);
    return found != _map.end() ? &found->second : nullptr;
}

void SmartTagManager::AddObject(const SmartTag& tag) {
    Nodes& nodes = _map[tag.TagName()];
    // A node that carries the same tag twice is listed once.
    if (std::ranges::count(nodes, Weak(tag.GetNode())) == 0) {
        nodes.emplace_back(tag.GetNode());
    }
}

void SmartTagManager::RemoveObject(const SmartTag& tag) {
    // An emptied list stays in the map, so Item then gives an empty list, not null.
    if (const auto found = _map.find(tag.TagName()); found != _map.end()) {
        std::erase(found->second, Weak(tag.GetNode()));
    }
}

std::vector<Node*> AllTagged(std::string_view tag) {
    const auto* tags = ManagersHolder::TryGetManager<SmartTagManager>();
    std::vector<Node*> nodes;
    if (const SmartTagManager::Nodes* tagged = tags != nullptr ? tags->Item(tag) : nullptr) {
        for (const Weak<Node>& node : *tagged) {
            if (node) {
                nodes.push_back(node.Get());
            }
        }
    }
    return nodes;
}

Node* FindTagged(std::string_view tag) {
    const auto nodes = AllTagged(tag);
    return nodes.empty() ? nullptr : nodes.front();
}

void SmartTag::Describe(Fields& fields) {
    fields("tagName", tagName);
}

}  // namespace hollyfen
