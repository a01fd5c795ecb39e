/*
 * Merges amounts by stat and prints the list one stat to a line.
 */
#include "game/framework/inventory/StatsModifier.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/records/EnumNames.h"

namespace hollyfen {

std::string StatValue::ToString() const {
    return fmt::format("{} = {}", EnumName(type), value);
}

void StatsModifier::AddStat(StatValue stat) {
    // The search uses StatValue's equality, which ignores amounts: adding Strength 3 to a held
    // Strength 5 leaves one entry of 8. An entry that sinks to 0 stays listed.
    if (const auto held = std::ranges::find(_statsList, stat); held != _statsList.end()) {
        held->value += stat.value;
    } else {
        _statsList.push_back(stat);
    }
}

std::string StatsModifier::ToString() const {
    std::string text;
    for (const StatValue& stat : _statsList) {
        text += stat.ToString() + '\n';
    }
    return text.empty() ? "Stat list is empty." : text;
}

}  // namespace hollyfen
