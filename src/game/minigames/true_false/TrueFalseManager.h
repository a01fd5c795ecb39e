#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "game/common/PaidChest.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/framework/OwedRewards.h"
#include "game/minigames/true_false/TrueFalseConfig.h"

namespace hollyfen {

class ChestGrants;
class DataStorage;
class IWindowManager;
class LocationsProgress;
class PhotoGrants;
class TavelWallet;

/// Carries the translated text of the checkpoint just reached.
struct ShowTrueFalseText {
    std::string value;
};

/// One question, as the quiz window gets it.
struct GameWindowContext {
    /// Each scores its answer and gives the change of points.
    std::function<int()> onYesClicked;
    std::function<int()> onNoClicked;
    /// The question's translation key.
    std::string localizationFormat;
    Action onRewardCompleted;
    TrueFalseConfig::GirlsConfig girlsConfig;
    /// The girl's index, from 0.
    int id = 0;
    bool isYesRightAnswer = false;
};

/// The true-or-false quiz. Three girls host it in turns of twelve hours; right answers climb the host's reward steps,
/// and the third girl completed ends the event for good. The points are the wallet's `TrueFalseCurrency`.
class TrueFalseManager final : public IGameManager, public ISaveable {
public:
    static constexpr std::string_view GameCountKey = "TrueFalseGameCount";
    static constexpr int MaxGameCountReward = 3;

    struct SaveContainer final : Record {
        void Describe(Fields& fields) override;

        bool cooldownStarted = false;
        DateTime cooldownExpiredDateTime;
        /// The index of the last step taken; -1 for none.
        int rewardIdTaken = -1;
        int currentGirlId = 1;
        bool eventActive = true;
        int currentPoints = 0;
        int completedGirls = 0;
        /// The latest questions, oldest first.
        std::deque<int> questionsList;
    };

    /// `save` is null in a new game.
    TrueFalseManager(TrueFalseConfig config, const std::shared_ptr<const SaveContainer>& save);

    bool IsEventActive() const;
    const TrueFalseConfig& Config() const { return _config; }
    const TrueFalseChestConfig& ChestConfig() const { return _config.chestConfig; }
    int CurrentGirlId() const { return _state.currentGirlId; }
    int RewardIdTaken() const { return _state.rewardIdTaken; }
    /// Grows by one each time a host's last step is taken, so a view can tell that an answer completed her.
    int CompletedGirls() const { return _state.completedGirls; }
    /// The questions in hand.
    int GameCount() const;

    /// The turns begin with the first quiz or chest.
    bool HasCooldown() const { return _state.cooldownStarted; }
    TimeSpan TimeLeft() const;

    /// Plays the quiz for a bet, until its window closes.
    Task<> ShowWindow(int bet);
    /// Shows the entry window while the event is active.
    Task<> OpenChestWindowAsync();
    /// Shows the chest bought last, which the purchase itself has paid out, and gives its number of questions.
    Task<int> OpenChest();

    /// Draws the next question.
    GameWindowContext GetGameContext();
    GameWindowContext GetChestContext(bool isWin) const;
    void AnsweredOneQuestion();

    /// Whether an answer that changed the points by this much has reached the next step.
    bool IsReward(int change) const;
    /// Takes the steps now reached, and pays and shows them. It runs to its end even if the quiz window closes.
    Task<> CheckResult(int change);

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    /// A step that is recorded as taken, with what is owed for each of its rewards.
    struct TakenStep {
        int index = 0;
        std::vector<Reward> rewards;
        std::vector<OwedRewards::Debt> debts;
    };

    const TrueFalseConfig::GirlsConfig& CurrentGirl() const;
    const RewardStep* NextReachedStep() const;
    int GetQuestionIndex();
    int Score(bool isRight, int stake);
    void SetGameCount(int count);
    void GrantPaidChest();

    std::vector<TakenStep> TakeReachedSteps();
    Task<> PaySteps(std::vector<TakenStep> steps);
    Task<> PayStep(TakenStep step);

    void StartCooldown();
    void CheckTime();
    /// Takes and pays the steps that the points held have reached, with nothing to show them.
    void PayReachedSteps();
    void ResetGirl();

    TrueFalseConfig _config;
    SaveContainer _state;
    int _currentBet = 0;
    PaidChest _chestPrizes;
    int _chestQuestions = 0;
    bool _firstCheck = true;
    Task<> _payout;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<IWindowManager> _windows;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<ChestGrants> _chests;
    GameManagerReference<PhotoGrants> _photos;
};

}  // namespace hollyfen
