#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Lists its node under a tag, active or not, from its creation to its destruction.
class SmartTag final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& TagName() const { return tagName; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    std::string tagName;
};

/// Finds live nodes by tag, so that a reward can fly to a counter that belongs to another screen.
class SmartTagManager final : public IGameManager {
public:
    using Nodes = std::vector<Weak<Node>>;

    /// The tag's own list, in order of creation, which stays current. Nothing when the tag was never registered.
    const Nodes* Item(std::string_view tag) const;

    void AddObject(const SmartTag& tag);
    void RemoveObject(const SmartTag& tag);

private:
    std::map<std::string, Nodes, std::less<>> _map;
};

/// The nodes that have the tag now. There are none while no manager is registered.
std::vector<Node*> AllTagged(std::string_view tag);

/// The first of those nodes, or a component on it; null when there is none.
Node* FindTagged(std::string_view tag);

template <class T>
T* FindTagged(std::string_view tag) {
    const Node* node = FindTagged(tag);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

}  // namespace hollyfen
