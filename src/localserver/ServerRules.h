#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/wire/HackAttackRecords.h"
#include "core/wire/MailRecords.h"
#include "core/wire/Tournament.h"

namespace hollyfen {

/// Which events run when. The same week repeats for ever, beginning on Monday at 00:00 UTC.
struct EventRota {
    static constexpr int RealWeekMinutes = 7 * 24 * 60;

    /// One window of the week, which its kinds take in turn.
    struct Slot {
        void Describe(Fields& fields);

        std::vector<Tournament> kinds;
        int startHour = 0;
        int hours = 0;
    };

    void Describe(Fields& fields);

    /// Less than a real week shrinks every window alike, so that any event can be seen on any day.
    int weekMinutes = RealWeekMinutes;
    /// Tournament windows must not overlap, since a join names no kind.
    std::vector<Slot> events;
    std::vector<Slot> weekdayEvents;
};

/// What every new account finds in its mailbox. Subject and text are translation keys.
struct WelcomeMail {
    void Describe(Fields& fields);

    std::string type;
    std::string subject;
    std::string text;
    int days = 0;
    std::vector<MessageRewardDTO> rewards;
};

/// What the server goes by: its own settings, and its share of the game's configurations.
struct ServerRules {
    struct Settings {
        void Describe(Fields& fields);

        std::optional<WelcomeMail> welcomeMail;
        /// Older games are told to update.
        std::optional<float> productionVersion;
        /// Where they are sent to update, when they have no store of their own.
        std::optional<std::string> updateLink;
    };

    struct TournamentRules {
        void Describe(Fields& fields);

        Tournament type = Tournament::None;
        Tournament finaleId = Tournament::None;
        int cutoff = 0;
    };

    struct HackAttackRules {
        void Describe(Fields& fields);

        /// The game's bets are those with a row here.
        int HighestBet() const;

        /// Bitcoins of the pack. The server takes only a plain number here.
        std::string inAppAmountFormula;
        int inAppProtectionDuration = 0;
        float maxStealPercent = 0.0F;
        std::vector<StealAmount> stealAmounts;
        /// The most bitcoins that one purchase brings: the pack, or the richest bitcoin chest.
        std::int64_t purchaseWorth = 0;
        /// What each purchase brings: the pack, and each of the chest's amounts.
        std::vector<std::int64_t> purchaseAmounts;
    };

    /// Reads "server/settings.json", "server/rota.json" and four of the configurations in the assets folder.
    static ServerRules Load(const std::filesystem::path& assets);
    static EventRota LoadRota(const std::filesystem::path& file);

    /// A kind without a row has no finale.
    TournamentRules RulesOf(Tournament kind) const;

    Settings settings;
    EventRota rota;
    std::vector<TournamentRules> tournaments;
    HackAttackRules hackAttack;
    /// The type name of a robbery message.
    std::string robberyMailType;
    /// Players seated at a board beside its bots: with them, one page of the game's table, so that the podium always
    /// shows. Only a measurement seats more.
    int playersPerBoard = 20;
};

}  // namespace hollyfen
