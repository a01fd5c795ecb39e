#include "localserver/ServerRules.h"

#include <algorithm>

#include "core/io/Files.h"
#include "core/records/Json.h"

namespace hollyfen {
namespace {

constexpr int HoursPerWeek = 7 * 24;

template <class T>
T ReadFile(const std::filesystem::path& file) {
    try {
        return FromJson<T>(Files::Read(file));
    } catch (const JsonError& error) {
        throw ParseError(file.string() + ": " + error.what());
    }
}

std::string RobberyTypeName(const Json& messageConfig) {
    for (const Json& row : messageConfig["types"].Items()) {
        if (row["type"] == Json("Robbery")) {
            return row["name"].AsString();
        }
    }
    throw ParseError("MessageConfig names no Robbery type");
}

bool IsSound(const EventRota::Slot& slot) {
    return slot.startHour >= 0 && slot.startHour < HoursPerWeek && slot.hours > 0 && slot.hours <= HoursPerWeek;
}

}  // namespace

ServerRules ServerRules::Load(const std::filesystem::path& assets) {
    const std::filesystem::path configs = assets / "configs";
    return {.settings = ReadFile<Settings>(assets / "server/settings.json"),
            .rota = LoadRota(assets / "server/rota.json"),
            .tournaments =
                FromJsonValue<std::vector<TournamentRules>>(ReadFile<Json>(configs / "TournamentConfig.json")["items"]),
            .hackAttack = ReadFile<HackAttackRules>(configs / "HackAttackConfig.json"),
            .robberyMailType = RobberyTypeName(ReadFile<Json>(configs / "MessageConfig.json"))};
}

EventRota ServerRules::LoadRota(const std::filesystem::path& file) {
    auto rota = ReadFile<EventRota>(file);
    if (rota.weekMinutes <= 0 || !std::ranges::all_of(rota.events, IsSound) ||
        !std::ranges::all_of(rota.weekdayEvents, IsSound)) {
        throw ParseError(file.string() + ": every window must begin within the week and last no longer than one");
    }
    return rota;
}

ServerRules::TournamentRules ServerRules::RulesOf(Tournament kind) const {
    const auto row = std::ranges::find(tournaments, kind, &TournamentRules::type);
    return row == tournaments.end() ? TournamentRules{.type = kind} : *row;
}

}  // namespace hollyfen
