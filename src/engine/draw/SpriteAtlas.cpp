/*
 * Looks up sprites by short name within one folder. An atlas holds just the folder's name: `Find`
 * puts it before the short name and asks `Sprite::Find`, while `Names` lists the files afresh at
 * each call and adds what the lister registered through `Provide` gives.
 */
#include "engine/draw/SpriteAtlas.h"

#include <algorithm>
#include <iterator>
#include <map>

#include <fmt/core.h>

#include "core/Errors.h"
#include "engine/assets/Assets.h"

namespace hollyfen {
namespace {

auto& Listers() {
    static std::map<std::string, std::function<std::vector<std::string>()>> listers;
    return listers;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string folder) : _folder(std::move(folder)) {}

SpriteAtlas SpriteAtlas::Parse(std::string_view folder) {
    SpriteAtlas atlas{std::string(folder)};
    // Only a named folder can fail here; the empty atlas passes.
    if (atlas && atlas.Names().empty()) {
        throw ParseError(fmt::format("there is no atlas \"{}\"", folder));
    }
    return atlas;
}

void SpriteAtlas::Provide(std::string folder, std::function<std::vector<std::string>()> listNames) {
    Listers().insert_or_assign(std::move(folder), std::move(listNames));
}

Sprite SpriteAtlas::Find(std::string_view name) const {
    return *this ? Sprite::Find(fmt::format("{}/{}", _folder, name)) : Sprite();
}

std::vector<std::string> SpriteAtlas::Names() const {
    if (!*this) {
        return {};
    }
    std::vector<std::string> names = Assets::Current().List("art/" + _folder, ".svg");
    if (const auto lister = Listers().find(_folder); lister != Listers().end()) {
        // Duplicates stay: a name that is both a file and provided is listed twice.
        std::ranges::move(lister->second(), std::back_inserter(names));
    }
    return names;
}

}  // namespace hollyfen
