/*
 * Reads the server's rules from JSON files and checks them before anything goes by them. Load
 * builds each part separately through ReadPart, so a fault in one file costs only the feature that
 * depends on it. Below that, ReadDocument, ReadFile and ReadField turn faults in the JSON into
 * errors that name the file, and the Refuse overloads do the same for values that parse but break
 * a rule. The Describe methods at the end bind the JSON keys to the fields that these readers
 * fill.
 */
#include "localserver/ServerRules.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"

namespace hollyfen {
namespace {

constexpr int HoursPerWeek = 7 * 24;

/// A file that the server cannot go by, and why: every fault names the file, and the field where one is at fault.
[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view fault) {
    throw ParseError(fmt::format("{}: {}", file.string(), fault));
}

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view field, std::string_view fault) {
    Refuse(file, fmt::format("{} {}", field, fault));
}

/// The name of a row's field, as in "items[3].cutoff".
std::string Row(std::string_view list, std::size_t index, std::string_view field = {}) {
    return field.empty() ? fmt::format("{}[{}]", list, index) : fmt::format("{}[{}].{}", list, index, field);
}

template <class T>
void NotBelowZero(const std::filesystem::path& file, std::string_view field, const T& value) {
    if (value < T{}) {
        Refuse(file, field, fmt::format("is {}, below 0", value));
    }
}

template <class T>
void AboveZero(const std::filesystem::path& file, std::string_view field, const T& value) {
    if (!(value > T{})) {
        Refuse(file, field, fmt::format("is {}, and must be above 0", value));
    }
}

/// Refuses a list in which a row's `field` is below 0.
template <class Rows, class Member>
void NoneBelowZero(const std::filesystem::path& file, std::string_view list, const Rows& rows, Member member,
                   std::string_view field) {
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        NotBelowZero(file, Row(list, row, field), std::invoke(member, rows[row]));
    }
}

/// A file that holds nothing, or null, is no more use than a missing one, and is told as such.
Json ReadDocument(const std::filesystem::path& file) {
    const std::string text = Files::Read(file);
    try {
        // Blank text is parsed as "null", so that an empty file and one that says null end in the
        // same refusal, not in a syntax error.
        Json json = Json::Parse(IsBlank(text) ? "null" : text);
        if (json.IsNull()) {
            Refuse(file, "holds nothing");
        }
        return json;
    } catch (const JsonError& error) {
        Refuse(file, error.what());
    }
}

template <class T>
T ReadFile(const std::filesystem::path& file) {
    try {
        return FromJsonValue<T>(ReadDocument(file));
    } catch (const JsonError& error) {
        Refuse(file, error.what());
    }
}

/// The member `field` of a file's object, read alone; a fault names the field as it is in the file.
template <class T>
T ReadField(const std::filesystem::path& file, const Json& document, std::string_view field) {
    const Json* member = document.Find(field);
    if (member == nullptr || member->IsNull()) {
        Refuse(file, field, "is missing");
    }
    try {
        return FromJsonValue<T>(*member);
    } catch (const JsonError& error) {
        std::string message = error.what();
        // The value was read alone, so a path in the message starts at the member and not at the
        // file's root. The five characters of " at $" are skipped and the field is put in after
        // them: for "items", " at $[2].cutoff" becomes " at $.items[2].cutoff".
        if (const std::size_t root = message.rfind(" at $"); root != std::string::npos) {
            message.insert(root + 5, std::string(".").append(field));
        }
        Refuse(file, message);
    }
}

/// Reads one part of the rules. One whose files do not hold what it needs is logged, by file and field, and the part
/// keeps its defaults, which leave that feature idle; the rest of the server runs.
template <class T, class Reader>
T ReadPart(std::string_view consequence, Reader reader, T fallback = T{}) {
    // The reader must throw an Error to be replaced by the fallback; other kinds of exception pass
    // through to the caller. Calls can be nested, and then the innermost one that meets the error
    // decides how much is lost.
    try {
        return reader();
    } catch (const Error& error) {
        Log::Error("[ServerRules] {}; {}", error.what(), consequence);
        return fallback;
    }
}

/// One of the game's own files, which a link may not lead out of the folder.
std::filesystem::path AssetFile(const std::filesystem::path& assets, const std::filesystem::path& name) {
    std::filesystem::path file = assets / name;
    if (!Files::IsInside(Files::RealPath(assets), file)) {
        Refuse(file, "a link leads out of the assets folder");
    }
    return file;
}

template <class T>
T ReadAsset(const std::filesystem::path& assets, const std::filesystem::path& name) {
    return ReadFile<T>(AssetFile(assets, name));
}

struct MessageType {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("type", type);
    }

    std::string name;
    std::string type;
};

// The first row of type "Robbery" decides. If its name is empty the file is refused, even if a
// later row has one.
std::string RobberyTypeName(const std::filesystem::path& file) {
    for (const MessageType& row : ReadField<std::vector<MessageType>>(file, ReadDocument(file), "types")) {
        if (row.type == "Robbery") {
            if (row.name.empty()) {
                Refuse(file, "types: the Robbery type has no name");
            }
            return row.name;
        }
    }
    Refuse(file, "types names no Robbery type");
}

struct ChestBitcoins {
    void Describe(Fields& fields) { fields("amount", amount); }

    int amount = 0;
};

/// The values that would let robberies take more than a victim has, or protection last for ever.
void CheckHackAttackRules(const std::filesystem::path& file, const ServerRules::HackAttackRules& rules) {
    NotBelowZero(file, "inAppProtectionDuration", rules.inAppProtectionDuration);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(rules.maxStealPercent >= 0.0F && rules.maxStealPercent <= 1.0F)) {
        Refuse(file, "maxStealPercent", fmt::format("is {}, and must be from 0 to 1", rules.maxStealPercent));
    }
    for (std::size_t row = 0; row < rules.stealAmounts.size(); ++row) {
        const StealAmount& amount = rules.stealAmounts[row];
        AboveZero(file, Row("stealAmounts", row, "bet"), amount.bet);
        // A row may run from 0 to 0 or have equal ends; only a negative start or a maximum below
        // the minimum is refused.
        if (amount.min < 0 || amount.max < amount.min) {
            Refuse(file, Row("stealAmounts", row),
                   fmt::format("runs from {} to {}, and must run from 0 or more upwards", amount.min, amount.max));
        }
    }
}

ServerRules::HackAttackRules ReadHackAttackRules(const std::filesystem::path& assets) {
    const std::filesystem::path file = AssetFile(assets, "configs/HackAttackConfig.json");
    auto rules = ReadFile<ServerRules::HackAttackRules>(file);
    // The field is text, so a formula can be read without a JSON error and is turned down here.
    // Zero is accepted.
    const std::optional<std::int64_t> pack = TryParseInt64(rules.inAppAmountFormula);
    if (!pack || *pack < 0) {
        Refuse(file, "inAppAmountFormula: the server takes only a plain number of bitcoins");
    }
    CheckHackAttackRules(file, rules);
    // Neither field is read from the file. Both start from the pack and are widened by the chests
    // below: a pack of 500 with chests of 200 and 900 gives a worth of 900 and the amounts 500,
    // 200 and 900.
    rules.purchaseWorth = *pack;
    rules.purchaseAmounts.push_back(*pack);
    // Without the chests' file, only the pack is known to bring bitcoins.
    const std::filesystem::path chest = AssetFile(assets, "configs/HackAttackChestRewardsConfig.json");
    if (std::filesystem::exists(chest)) {
        // A part within a part: a faulty chest file yields an empty list and leaves the pack and
        // the steal rules in force. Without this inner call the error would reach the one in Load,
        // and all the hack attack rules would fall back to their defaults.
        const auto amounts = ReadPart<std::vector<std::int64_t>>("only the pack counts as a purchase of bitcoins", [&] {
            const auto rows = ReadField<std::vector<ChestBitcoins>>(chest, ReadDocument(chest), "bitcoinChances");
            NoneBelowZero(chest, "bitcoinChances", rows, &ChestBitcoins::amount, "amount");
            std::vector<std::int64_t> found;
            std::ranges::transform(rows, std::back_inserter(found), &ChestBitcoins::amount);
            return found;
        });
        for (const std::int64_t amount : amounts) {
            rules.purchaseWorth = std::max(rules.purchaseWorth, amount);
            rules.purchaseAmounts.push_back(amount);
        }
    }
    return rules;
}

// A window starts at hour 0 to 167 and lasts 1 to 168 hours. It may run past the end of the week:
// one that starts at 160 and lasts 20 hours ends at hour 12 of the next.
bool IsSound(const EventRota::Slot& slot) {
    return slot.startHour >= 0 && slot.startHour < HoursPerWeek && slot.hours > 0 && slot.hours <= HoursPerWeek;
}

// Tests a range of the enumeration, so it depends on the order in which Tournament declares its
// values. A kind declared between these two counts as a tournament here.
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
    // The other window is tried a week earlier, in place and a week later, to catch those that
    // cross the week's end. With one at 160 for 20 hours and the other at 5 for 4, the shift by
    // 168 puts the other at 173 to 177, inside 160 to 180. One week each way is enough because
    // IsSound bounds both start and length. Windows that only touch do not overlap.
    return std::ranges::any_of(std::array{-HoursPerWeek, 0, HoursPerWeek}, [&](int shift) {
        const int start = other.startHour + shift;
        return one.startHour < start + other.hours && start < one.startHour + one.hours;
    });
}

/// A join names no kind, so two tournaments may never run at once.
bool TournamentsOverlap(const EventRota& rota) {
    // Both lists are pooled, since a window in one can collide with a window in the other. A slot
    // counts if even one of its kinds is a tournament, whichever kind's turn it is.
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

// Faults that the parts report as Errors do not stop the load; each is logged with its consequence
// and that part keeps its default. The number of players per board is not read from a file and
// keeps the value from its declaration.
ServerRules ServerRules::Load(const std::filesystem::path& assets) {
    return {
        .settings = ReadPart<Settings>("no welcome mail is sent and no version is published",
                                       [&] { return ReadAsset<Settings>(assets, "server/settings.json"); }),
        .rota = ReadPart<EventRota>("no events run", [&] { return LoadRota(AssetFile(assets, "server/rota.json")); }),
        .tournaments = ReadPart<std::vector<TournamentRules>>(
            "no tournament has a finale",
            [&] {
                // The path is resolved inside the reader, so that a refusal by AssetFile also
                // falls to this part's ReadPart.
                const std::filesystem::path file = AssetFile(assets, "configs/TournamentConfig.json");
                auto rows = ReadField<std::vector<TournamentRules>>(file, ReadDocument(file), "items");
                NoneBelowZero(file, "items", rows, &TournamentRules::cutoff, "cutoff");
                return rows;
            }),
        .hackAttack = ReadPart<HackAttackRules>("the hack attack takes nothing from anyone",
                                                [&] { return ReadHackAttackRules(assets); }),
        .robberyMailType = ReadPart<std::string>("robbed players get no letter", [&] {
            return RobberyTypeName(AssetFile(assets, "configs/MessageConfig.json"));
        })};
}

// Throws on the first fault and has no fallback of its own; it is Load that turns a refused rota
// into one without events. Other callers have to handle the error themselves.
EventRota ServerRules::LoadRota(const std::filesystem::path& file) {
    auto rota = ReadFile<EventRota>(file);
    AboveZero(file, "weekMinutes", rota.weekMinutes);
    for (const auto& [name, list] :
         {std::pair{"events", &rota.events}, std::pair{"weekdayEvents", &rota.weekdayEvents}}) {
        // The position in the list becomes part of the message: a fault in the third entry of
        // events is reported as "events[2]:".
        if (const auto wrong = std::ranges::find_if_not(*list, IsSound); wrong != list->end()) {
            Refuse(file, Row(name, static_cast<std::size_t>(wrong - list->begin())) + ":",
                   "every window must begin within the week and last no longer than one");
        }
    }
    if (std::ranges::any_of(rota.events, HoldsFinale) || std::ranges::any_of(rota.weekdayEvents, HoldsFinale)) {
        Refuse(file, "finales follow their qualifications, and have no window of their own");
    }
    // Comes after the check of each window, because Overlap looks only one week to either side and
    // relies on starts and lengths within bounds.
    if (TournamentsOverlap(rota)) {
        Refuse(file, "two tournament windows overlap");
    }
    return rota;
}

// If several rows have the same type, the first one counts. Without a row, the result carries the
// kind asked for, with None as its finale and a cutoff of 0.
ServerRules::TournamentRules ServerRules::RulesOf(Tournament kind) const {
    const auto row = std::ranges::find(tournaments, kind, &TournamentRules::type);
    return row == tournaments.end() ? TournamentRules{.type = kind} : *row;
}

void EventRota::Slot::Describe(Fields& fields) {
    fields("kinds", kinds);
    fields("startHour", startHour);
    fields("hours", hours);
}

// These names are the keys of the rota file, and LoadRota repeats them in its messages. Renaming
// one changes the file format, so both places must change together.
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
    fields("updateLink", updateLink);
}

void ServerRules::TournamentRules::Describe(Fields& fields) {
    fields("type", type);
    fields("finaleId", finaleId);
    fields("cutoff", cutoff);
}

int ServerRules::HackAttackRules::HighestBet() const {
    // Never below 1, so that callers get a usable bet when the rules were not loaded and the list
    // is empty. Rows with bets of 1, 5 and 20 give 20, in whatever order they stand.
    return stealAmounts.empty() ? 1 : std::max(1, std::ranges::max(stealAmounts, {}, &StealAmount::bet).bet);
}

// Leaves out purchaseWorth and purchaseAmounts, which ReadHackAttackRules derives after the file
// is read.
void ServerRules::HackAttackRules::Describe(Fields& fields) {
    fields("inAppAmountFormula", inAppAmountFormula);
    fields("inAppProtectionDuration", inAppProtectionDuration);
    fields("maxStealPercent", maxStealPercent);
    fields("stealAmounts", stealAmounts);
}

}  // namespace hollyfen
