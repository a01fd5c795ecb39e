#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"

namespace hollyfen {

/// A set of sprites looked up by short name: a folder under art/, or a prefix whose sprites are made by code.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string folder);

    /// For templates: throws when the atlas has no sprites. An empty text gives the empty atlas.
    static SpriteAtlas Parse(std::string_view folder);

    /// Lists the short names in a folder whose sprites come from a `Sprite::Provider`.
    static void Provide(std::string folder, std::function<std::vector<std::string>()> listNames);

    explicit operator bool() const { return !_folder.empty(); }
    bool operator==(const SpriteAtlas&) const = default;

    const std::string& Name() const { return _folder; }

    /// The sprite "<folder>/<name>"; empty when there is none.
    Sprite Find(std::string_view name) const;

    /// The short names of all its sprites: the files, sorted, and then the provided ones.
    std::vector<std::string> Names() const;

private:
    std::string _folder;
};

}  // namespace hollyfen
