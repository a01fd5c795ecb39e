#include "localserver/ServerRules.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/io/Files.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"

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

/// One of the game's own files, which a link may not lead out of the folder.
std::filesystem::path AssetFile(const std::filesystem::path& assets, const std::filesystem::path& name) {
    std::filesystem::path file = assets / name;
    if (!Files::IsInside(Files::RealPath(assets), file)) {
        throw ParseError(file.string() + ": a link leads out of the assets folder");
    }
    return file;
}

template <class T>
T ReadAsset(const std::filesystem::path& assets, const std::filesystem::path& name) {
    return ReadFile<T>(AssetFile(assets, name));
}

std::string RobberyTypeName(const Json& messageConfig) {
    for (const Json& row : messageConfig["types"].Items()) {
        if (row["type"] == Json("Robbery")) {
            return row["name"].AsString();
        }
    }
    throw ParseError("MessageConfig names no Robbery type");
}

struct ChestBitcoins {
    void Describe(Fields& fields) { fields("amount", amount); }

    int amount = 0;
};

ServerRules::HackAttackRules ReadHackAttackRules(const std::filesystem::path& assets) {
    const std::filesystem::path file = AssetFile(assets, "configs/HackAttackConfig.json");
    auto rules = ReadFile<ServerRules::HackAttackRules>(file);
    const std::optional<std::int64_t> pack = TryParseInt64(rules.inAppAmountFormula);
    if (!pack || *pack < 0) {
        throw ParseError(file.string() + ": inAppAmountFormula: the server takes only a plain number of bitcoins");
    }
    rules.purchaseWorth = *pack;
    rules.purchaseAmounts.push_back(*pack);
    const std::filesystem::path chest = "configs/HackAttackChestRewardsConfig.json";
    if (std::filesystem::exists(assets / chest)) {
        for (const ChestBitcoins& row :
             FromJsonValue<std::vector<ChestBitcoins>>(ReadAsset<Json>(assets, chest)["bitcoinChances"])) {
            rules.purchaseWorth = std::max<std::int64_t>(rules.purchaseWorth, row.amount);
            rules.purchaseAmounts.push_back(row.amount);
        }
    }
    return rules;
}

bool IsSound(const EventRota::Slot& slot) {
    return slot.startHour >= 0 && slot.startHour < HoursPerWeek && slot.hours > 0 && slot.hours <= HoursPerWeek;
}

bool HoldsTournament(const EventRota::Slot& slot) {
    return std::ranges::any_of(slot.kinds, [](Tournament kind) {
        return kind >= Tournament::StrawberryTournament && kind <= Tournament::IceRacingQualification;
    });
}

bool HoldsFinale(const EventRota::Slot& slot) {
    return std::ranges::any_of(slot.kinds, [](Tournament kind) {
        return kind == Tournament::TurboTournamentFinale || kind == Tournament::IceRaceFinale;
    });
}

/// Whether two windows share an hour of the week, which goes round from Sunday to Monday.
bool Overlap(const EventRota::Slot& one, const EventRota::Slot& other) {
    return std::ranges::any_of(std::array{-HoursPerWeek, 0, HoursPerWeek}, [&](int shift) {
        const int start = other.startHour + shift;
        return one.startHour < start + other.hours && start < one.startHour + one.hours;
    });
}

/// A join names no kind, so two tournaments may never run at once.
bool TournamentsOverlap(const EventRota& rota) {
    std::vector<EventRota::Slot> tournaments;
    for (const auto* list : {&rota.events, &rota.weekdayEvents}) {
        std::ranges::copy_if(*list, std::back_inserter(tournaments), HoldsTournament);
    }
    for (std::size_t one = 0; one < tournaments.size(); ++one) {
        for (std::size_t other = one + 1; other < tournaments.size(); ++other) {
            if (Overlap(tournaments[one], tournaments[other])) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

ServerRules ServerRules::Load(const std::filesystem::path& assets) {
    return {.settings = ReadAsset<Settings>(assets, "server/settings.json"),
            .rota = LoadRota(AssetFile(assets, "server/rota.json")),
            .tournaments = FromJsonValue<std::vector<TournamentRules>>(
                ReadAsset<Json>(assets, "configs/TournamentConfig.json")["items"]),
            .hackAttack = ReadHackAttackRules(assets),
            .robberyMailType = RobberyTypeName(ReadAsset<Json>(assets, "configs/MessageConfig.json"))};
}

EventRota ServerRules::LoadRota(const std::filesystem::path& file) {
    auto rota = ReadFile<EventRota>(file);
    if (rota.weekMinutes <= 0 || !std::ranges::all_of(rota.events, IsSound) ||
        !std::ranges::all_of(rota.weekdayEvents, IsSound)) {
        throw ParseError(file.string() + ": every window must begin within the week and last no longer than one");
    }
    if (std::ranges::any_of(rota.events, HoldsFinale) || std::ranges::any_of(rota.weekdayEvents, HoldsFinale)) {
        throw ParseError(file.string() + ": finales follow their qualifications, and have no window of their own");
    }
    if (TournamentsOverlap(rota)) {
        throw ParseError(file.string() + ": two tournament windows overlap");
    }
    return rota;
}

ServerRules::TournamentRules ServerRules::RulesOf(Tournament kind) const {
    const auto row = std::ranges::find(tournaments, kind, &TournamentRules::type);
    return row == tournaments.end() ? TournamentRules{.type = kind} : *row;
}

void EventRota::Slot::Describe(Fields& fields) {
    fields("kinds", kinds);
    fields("startHour", startHour);
    fields("hours", hours);
}

void EventRota::Describe(Fields& fields) {
    fields("weekMinutes", weekMinutes);
    fields("events", events);
    fields("weekdayEvents", weekdayEvents);
}

void WelcomeMail::Describe(Fields& fields) {
    fields("type", type);
    fields("subject", subject);
    fields("text", text);
    fields("days", days);
    fields("rewards", rewards);
}

void ServerRules::Settings::Describe(Fields& fields) {
    fields("welcomeMail", welcomeMail);
    fields("productionVersion", productionVersion);
}

void ServerRules::TournamentRules::Describe(Fields& fields) {
    fields("type", type);
    fields("finaleId", finaleId);
    fields("cutoff", cutoff);
}

int ServerRules::HackAttackRules::HighestBet() const {
    return stealAmounts.empty() ? 1 : std::max(1, std::ranges::max(stealAmounts, {}, &StealAmount::bet).bet);
}

void ServerRules::HackAttackRules::Describe(Fields& fields) {
    fields("inAppAmountFormula", inAppAmountFormula);
    fields("inAppProtectionDuration", inAppProtectionDuration);
    fields("maxStealPercent", maxStealPercent);
    fields("stealAmounts", stealAmounts);
}

}  // namespace hollyfen
