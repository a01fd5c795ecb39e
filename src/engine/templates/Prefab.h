#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"

namespace hollyfen {

/// Names a template in assets/templates, such as "Prefabs/UI/Windows/SettingsWindow", and makes copies of it. A fault
/// in the template raises a `ParseError` with its file and line, and leaves nothing behind in the scene.
class Prefab {
public:
    Prefab() = default;

    /// Empty when there is no such template.
    static Prefab Find(std::string_view path);
    /// Like `Find`, but a missing template raises an error.
    static Prefab Parse(std::string_view path);

    explicit operator bool() const { return !_path.empty(); }
    const std::string& Path() const { return _path; }

    /// Makes a copy as the last child of `parent`. Its components have been created when this returns.
    Node& Instantiate(Node& parent) const;

    /// Gives the component of that class on the copy's top node.
    template <class T>
    T& Instantiate(Node& parent) const {
        return Instantiate(parent).Require<T>();
    }

    /// Reads an attribute of the top node without making a copy.
    std::optional<std::string> RootAttribute(std::string_view name) const;

    friend bool operator==(const Prefab&, const Prefab&) = default;

private:
    explicit Prefab(std::string path) : _path(std::move(path)) {}

    std::string _path;
};

/// Makes another of a node that came from a template, as the template describes it and as active as the original is
/// now. References to nodes outside it keep their targets.
Node& Clone(const Node& original, Node& parent);

template <std::derived_from<Component> T>
T& Clone(const T& original, Node& parent) {
    return Clone(original.GetNode(), parent).template Require<T>();
}

}  // namespace hollyfen
