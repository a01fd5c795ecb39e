/*
 * Looks a text up by its bare name, trying ".json" before ".txt", so the JSON file wins when both
 * exist.
 */
#include "engine/assets/TextAsset.h"

#include <utility>

#include "engine/assets/Assets.h"

namespace hollyfen {

std::optional<TextAsset> TextAsset::Find(std::string_view name) {
    for (const char* extension : {".json", ".txt"}) {
        if (auto text = Assets::Current().ReadText(std::string(name) + extension)) {
            return TextAsset{std::string(name), std::move(*text)};
        }
    }
    return std::nullopt;
}

}  // namespace hollyfen
