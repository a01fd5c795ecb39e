#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ambient.h"
#include "core/async/Owner.h"
#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "core/wire/TavelCurrencyType.h"
#include "core/wire/Tournament.h"
#include "game/common/BonusSlotMachineItem.h"
#include "game/common/SlotMachineItem.h"

namespace hollyfen {

struct BonusSpinResultWeights;
struct SpinResultWeights;

/// What a developer can change and do from the options panel. The application holds one set for as long as it runs,
/// so its values outlive a restart of the game; they are never saved. Nothing in the game reads them.
class DebugOptions final : public Owner {
public:
    static DebugOptions& Current() { return Ambient<DebugOptions>::Get(); }

    DebugOptions();
    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    /// One editable value of the panel, read and written as the text that the panel shows.
    struct Option {
        enum class Kind { Number, Text, Switch };
        /// The text key of the heading that it goes under.
        std::string group;
        std::string name;
        Kind kind = Kind::Number;
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };

    /// One button of the panel.
    struct Action {
        /// The text key of the heading that it goes under.
        std::string group;
        std::string name;
        std::function<void()> run;
    };

    /// In the order that the panel shows them.
    const std::vector<Option>& Options() const { return _options; }
    const std::vector<Action>& Actions() const { return _actions; }
    /// Runs the action of that name; a failure is logged and the game goes on. False when there is no such action.
    bool Run(std::string_view name) const;
    /// Writes the option of that name; false when there is none or the text was refused.
    bool Write(std::string_view name, const std::string& text) const;
    std::optional<std::string> Read(std::string_view name) const;

    // Values.
    TavelCurrencyType tavelCurrencyType = TavelCurrencyType::Money;
    std::optional<std::string> amount;
    int vidAmount = 0;
    int testUserGroup = 0;
    Tournament tournament = Tournament::None;
    std::optional<std::string> startAt;
    std::optional<std::string> endAt;
    int offerTimerSeconds = 5;
    int offerCooldownSeconds = 5;
    int spinsToUnlockAmount = 0;

    bool SkipLocationsAnimation() const { return _skipLocationsAnimation; }
    void SetSkipLocationsAnimation(bool skip);
    static bool IsCorrectAnswerVisible();
    static void SetCorrectAnswerVisible(bool visible);

    // Actions.
    void SetCurrency() const;
    void AddCurrency(const BigInteger& value) const;
    void SetTournamentCurrency() const;
    static void UnlockAllPhotos();
    static void DisplayWindow();
    static void DisplayHackAttackWindow();
    static void EndPackInOneMinute();
    static void ResetPurchasedOffers();
    static void PurchaseAllExceptLastOffer();
    static void ResetPurchasedPhoto();
    void ActivateFastTimers() const;
    static void DeactivateFastTimers();
    static void SkipTutorial();
    static void RemoveSave();
    static void GetRandomCard();
    static void CompleteFirstDialog();
    static void SkipLocation();
    static void CompleteLocationProgress();
    void SetVideosWatched() const;
    static void GetStrawberry();
    static void DebugTournamentInfo();
    void SetSpinsToUnlock() const;
    static void TestSpin();
    static void ResetGirlsProgresses();
    static void UpdateTasks();

    // Actions on the server. The schedule edits, the tournaments' and the test players' are taken only by a server in
    // its development mode.
    void GetTournamentList();
    void GetEventsList();
    static void ClearTournamentList();
    static void ClearEventsList();
    void SendTournamentList() const;
    void SendEventtList() const;
    static void RemoveTournament();
    static void AddTournament();
    static void GetRewardsForTournament();
    static void CleanCollection();
    void AddTestUser() const;
    void AddHackAttackTestUser();
    void Test();

    // The weights of the main machine's results.
    std::optional<int> GetTripleItemWeight(SlotMachineItem item);
    void SetTripleItemWeight(SlotMachineItem item, int weight);
    std::optional<int> ReadWeight(int SpinResultWeights::* field);
    void WriteWeight(int SpinResultWeights::* field, int weight);
    // The bonus machine's.
    std::optional<int> GetBonusTripleItemWeight(BonusSlotMachineItem item);
    void SetBonusTripleItemWeight(BonusSlotMachineItem item, int weight);
    std::optional<int> ReadBonusWeight(int BonusSpinResultWeights::* field);
    void WriteBonusWeight(int BonusSpinResultWeights::* field, int weight);

private:
    void AddValues();
    void AddWeights();
    void AddActions();

    SpinResultWeights* Weights();
    BonusSpinResultWeights* BonusWeights();
    void AddServerActions();
    Task<> FetchSchedule(std::string command);
    Task<> JoinHackAttackAsTestPlayer();
    Task<> Ping();

    void HandWeights() const;
    void HandBonusWeights() const;

    bool _skipLocationsAnimation = false;
    // Taken from the providers at the first use and kept across restarts, so a new provider gets them at the next
    // change.
    std::shared_ptr<SpinResultWeights> _weights;
    std::shared_ptr<BonusSpinResultWeights> _bonusWeights;
    std::vector<Option> _options;
    std::vector<Action> _actions;
};

}  // namespace hollyfen
