#pragma once

#include <string_view>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/records/Json.h"
#include "engine/assets/Assets.h"

namespace hollyfen {

/// Reads a JSON file that the game cannot do without. A missing or broken one raises an error that names it.
template <class T>
T ReadJsonAsset(std::string_view file) {
    const auto text = Assets::Current().ReadText(file);
    if (!text) {
        throw Error(fmt::format("{}: there is no such file among the assets", file));
    }
    try {
        return FromJson<T>(*text);
    } catch (const Error& error) {
        throw ParseError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace hollyfen
