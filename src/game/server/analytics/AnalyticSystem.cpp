/*
 * Converts event parameters for the back-ends in the order given, either keeping their types or
 * turning every value into text.
 */
#include "game/server/analytics/AnalyticSystem.h"

#include <concepts>

#include "core/Log.h"
#include "core/text/Format.h"

namespace hollyfen {

TypedParams AnalyticSystem::KeepTypes(const EventParams& params) {
    TypedParams typed;
    for (const auto& [key, value] : params) {
        const auto keep = [&]<class T>(const T& held) {
            // The choice is made at compile time, so `TypedParams` need not be able to hold a
            // float or a bool. A dropped parameter does not stop the ones after it.
            if constexpr (std::same_as<T, float> || std::same_as<T, bool>) {
                Log::Error("Wrong parameter value type! Must be int, long, string or double");
            } else {
                typed.emplace_back(key, held);
            }
        };
        std::visit(keep, value);
    }
    return typed;
}

TextParams AnalyticSystem::AsTexts(const EventParams& params) {
    TextParams texts;
    for (const auto& [key, value] : params) {
        texts.emplace_back(key, std::visit([](const auto& held) { return FormatArg(held).ToString(); }, value));
    }
    return texts;
}

}  // namespace hollyfen
