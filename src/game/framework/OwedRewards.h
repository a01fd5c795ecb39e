#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"

namespace hollyfen {

/// One thing that the player has earned. What `id` means is up to the kind.
struct OwedReward {
    static constexpr std::string_view CurrencyKind = "Currency";
    static constexpr std::string_view ChestKind = "Chest";
    static constexpr std::string_view PhotoKind = "Photo";

    template <class CurrencyType>
        requires std::is_enum_v<CurrencyType>
    static OwedReward Currency(CurrencyType currency, BigInteger amount) {
        return {std::string(CurrencyKind), static_cast<int>(currency), std::move(amount)};
    }
    static OwedReward Chest(int chestId, int count = 1) { return {std::string(ChestKind), chestId, count}; }
    static OwedReward Photo(int photoId) { return {std::string(PhotoKind), photoId, 1}; }

    void Describe(Fields& fields);

    std::string kind;
    int id = 0;
    BigInteger amount;
};

/// Keeps a reward safe between the moment it is recorded as taken and the moment its animation credits it. What the
/// game still owes when it closes is paid, once and without a show, at the next start.
///
///     const auto debt = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Energy, 50));
///     co_await overlay.Play();
///     OwedRewards::Pay(debt);
///
/// A reward that a server must first grant is noted under its claim before the claim goes out, so that a game that
/// ends while the server commits it still has it. It is owed only once the claim is known to have gone through, and
/// dropped when it is known not to have; until then no start pays it.
class OwedRewards {
public:
    static constexpr std::string_view StorageKey = "OwedRewards";

    /// Stands for one noted reward. The default value stands for none.
    enum class Debt : int {};

    /// What the data storage holds.
    struct Ledger {
        struct Entry {
            void Describe(Fields& fields);

            int number = 0;
            OwedReward reward;
            /// The claim that has yet to be granted; empty for a reward owed outright.
            std::string claim;
        };

        void Describe(Fields& fields);

        int lastNumber = 0;
        std::vector<Entry> entries;
    };

    /// A constant of this type, in the feature that a kind belongs to, says how the kind is paid.
    struct Payer {
        Payer(std::string_view kind, std::function<void(const OwedReward&)> pay);
    };

    OwedRewards() = delete;

    [[nodiscard]] static Debt Note(OwedReward reward);
    /// Owed only once `Granted(claim)`.
    [[nodiscard]] static Debt NoteClaimed(OwedReward reward, const std::string& claim);

    /// The claims whose answers are still unknown, in the order they were first noted.
    static std::vector<std::string> PendingClaims();
    /// The rewards of a claim that is still pending, in the order noted.
    static std::vector<std::pair<Debt, OwedReward>> ClaimedRewards(std::string_view claim);
    /// The claim went through: its rewards are owed outright, to be paid as any other.
    static void Granted(std::string_view claim);
    /// The claim did not go through: its rewards are not owed.
    static void Refused(std::string_view claim);

    /// For a caller that credits the reward itself. False when it is no longer owed.
    static bool StrikeOff(Debt debt);

    /// Credits the reward, unless it is no longer owed.
    static void Pay(Debt debt);

    /// Pays what an earlier run left owing, but for claims still pending. The start-up calls it once all managers
    /// exist.
    static void PayLeftovers();
};

}  // namespace hollyfen
