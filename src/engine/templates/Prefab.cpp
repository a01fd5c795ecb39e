/*
 * Turns template paths into nodes. A path is checked against the library when a Prefab is looked
 * up, and the template is loaded when a copy or an attribute is wanted. Copies and clones both
 * come from BuildNode and are adopted only when finished, so a failed build leaves the parent as
 * it was.
 */
#include "engine/templates/Prefab.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "engine/templates/NodeBuilder.h"
#include "engine/templates/TemplateLibrary.h"

namespace hollyfen {

Prefab Prefab::Find(std::string_view path) {
    return TemplateLibrary::Current().Exists(path) ? Prefab(std::string(path)) : Prefab();
}

Prefab Prefab::Parse(std::string_view path) {
    Prefab prefab = Find(path);
    if (!prefab) {
        throw ArgumentError(fmt::format("There is no template '{}'", path));
    }
    return prefab;
}

Node& Prefab::Instantiate(Node& parent) const {
    return parent.Adopt(BuildNode({&TemplateLibrary::Current().Load(_path), nullptr}));
}

std::optional<std::string> Prefab::RootAttribute(std::string_view name) const {
    const TemplateAttribute* attribute = TemplateLibrary::Current().Load(_path).Find(name);
    return attribute != nullptr ? std::optional(attribute->value) : std::nullopt;
}

Node& Clone(const Node& original, Node& parent) {
    if (original.Origin() == nullptr) {
        throw ArgumentError(fmt::format("The node '{}' comes from no template", original.Name()));
    }
    auto copy = BuildNode(*original.Origin());
    // The build sets the template's own state, so the original's present one is put over it before
    // adoption.
    copy->SetActive(original.IsActive());
    return parent.Adopt(std::move(copy));
}

}  // namespace hollyfen
