/*
 * Runs the quiz: it draws questions, scores answers into the wallet's points, and turns those
 * points into reward steps and changes of host. An answer goes from the callbacks of
 * GetGameContext to Score and then to CheckResult, which records the steps as taken and notes
 * their rewards as debts before it shows anything. CheckTime, called every frame, settles steps
 * without windows at start-up and when a turn runs out. Both paths take steps through
 * TakeReachedSteps, so none is taken twice.
 */
#include "game/minigames/true_false/TrueFalseManager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "core/text/Format.h"
#include "core/time/Clock.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/TaskUtils.h"
#include "game/minigames/MinigameWindows.h"
#include "platform/store/Store.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr int GirlCount = TrueFalseConfig::GirlCount;
constexpr auto TurnLength = 12h;
constexpr int QuestionCount = TrueFalseConfig::QuestionCount;
/// A question is not asked again within this many.
constexpr std::size_t RememberedQuestions = 20;
constexpr Seconds PauseBeforeStep = 0.2s;
constexpr TavelCurrencyType Points = TavelCurrencyType::TrueFalseCurrency;

const ClassEntry savedClasses[] = {
    SavedClass<TrueFalseManager::SaveContainer>("TrueOrFalse.TrueFalseManager+SaveContainer")};

OwedReward AsOwed(const Reward& reward) {
    switch (reward.type) {
        case RewardType::Chest:
            return OwedReward::Chest(reward.amount);
        case RewardType::Photo:
            return OwedReward::Photo(reward.amount);
        case RewardType::Energy:
            return OwedReward::Currency(TavelCurrencyType::Energy, reward.amount);
        // Every type not listed above is owed as money, so a new kind of reward needs its own case
        // here.
        default:
            return OwedReward::Currency(TavelCurrencyType::Money, reward.amount);
    }
}

}  // namespace

TrueFalseManager::TrueFalseManager(TrueFalseConfig config, const std::shared_ptr<const SaveContainer>& save)
    : _config(std::move(config)), _state(save ? *save : SaveContainer()) {
    CallEveryFrame(*this, [this] { CheckTime(); });
    Store::Current().Grants(_config.productId).Add(*this, &TrueFalseManager::GrantPaidChest);
}

bool TrueFalseManager::IsEventActive() const {
    return _state.eventActive && !_config.girlsConfigs.empty() && ScriptedSpinsOver() &&
           _locations->MaxLocationIndex() > 0;
}

int TrueFalseManager::GameCount() const {
    return _dataStorage->TryGetData<int>(GameCountKey).value_or(0);
}

// Goes below zero once the turn has run out, which is what CheckTime waits for.
TimeSpan TrueFalseManager::TimeLeft() const {
    return _state.cooldownExpiredDateTime - Clock::Now();
}

Task<> TrueFalseManager::ShowWindow(int bet) {
    StartCooldown();
    // A player with no questions left still gets one, while a larger count is kept.
    SetGameCount(std::max(GameCount(), 1));
    // Set before GetGameContext runs, which reads it to work out the stake.
    _currentBet = bet;
    co_await hollyfen::ShowWindow(WindowsList::TrueFalseWindow, {GetGameContext()});

    // The window may have been closed during a payout, or between an answer and its check.
    co_await _payout;
    // The 1 stands for any gain: it gets past the test in IsReward, so that only the points held
    // decide.
    co_await CheckResult(1);
}

Task<> TrueFalseManager::OpenChestWindowAsync() {
    if (IsEventActive()) {
        co_await hollyfen::ShowWindow(WindowsList::TrueFalseChestWindow);
    }
}

void TrueFalseManager::GrantPaidChest() {
    StartCooldown();
    const TrueFalseChestConfig& ranges = ChestConfig();
    _chestPrizes = PaidChest::Grant({ranges.minMoney, ranges.maxMoney}, {ranges.minEnergy, ranges.maxEnergy});
    // The upper bound is exclusive, so this gives 1 to 3 questions.
    _chestQuestions = Random::Range(1, MaxGameCountReward + 1);
    SetGameCount(GameCount() + _chestQuestions);
}

Task<int> TrueFalseManager::OpenChest() {
    // Copied before the wait, because another purchase could replace the member while the window
    // is open.
    const int questions = _chestQuestions;
    const Completion<> shown;
    _windows->Open(
        WindowsList::TrueOrFalseChestWindow,
        {std::vector{questions, _chestPrizes.money, _chestPrizes.energy}, Action([shown] { shown.Complete(); })});
    co_await shown;
    co_return questions;
}

GameWindowContext TrueFalseManager::GetGameContext() {
    const int question = GetQuestionIndex();
    // Questions count from 1 and answers from 0, so question 7 reads answers[6].
    const bool isYes = CurrentGirl().answers.at(question - 1) == 0;
    const auto listed = _config.betRewards.find(_currentBet);
    const int stake = listed != _config.betRewards.end() ? listed->second : _currentBet;
    const Weak<TrueFalseManager> self = this;
    // The callbacks carry their own copies of the right answer and the stake, so a later bet or
    // draw doesn't change how this question scores.
    return {.onYesClicked = [=] { return self->Score(isYes, stake); },
            .onNoClicked = [=] { return self->Score(!isYes, stake); },
            .localizationFormat = FormatText(_config.localizationFormat, question),
            .girlsConfig = CurrentGirl(),
            .id = CurrentGirlId() - 1,
            .isYesRightAnswer = isYes};
}

GameWindowContext TrueFalseManager::GetChestContext(bool isWin) const {
    return {.girlsConfig = CurrentGirl(), .isYesRightAnswer = isWin};
}

void TrueFalseManager::AnsweredOneQuestion() {
    SetGameCount(std::max(GameCount() - 1, 0));
}

bool TrueFalseManager::IsReward(int change) const {
    // A loss or a change of zero is never a reward, even if the points still cover the next step.
    return change > 0 && NextReachedStep() != nullptr;
}

Task<> TrueFalseManager::CheckResult(int change) {
    if (IsReward(change)) {
        // TakeReachedSteps runs before the payout starts, so a second check finds these steps
        // already taken. The task is kept in a member so that ShowWindow can wait for it too.
        _payout = PaySteps(TakeReachedSteps());
        co_await _payout;
    }
}

std::shared_ptr<Record> TrueFalseManager::GetSaveContainer() {
    return std::make_shared<SaveContainer>(_state);
}

const TrueFalseConfig::GirlsConfig& TrueFalseManager::CurrentGirl() const {
    return _config.girlsConfigs.at(CurrentGirlId());
}

const RewardStep* TrueFalseManager::NextReachedStep() const {
    // With nothing taken the index is -1, so the first step looked up is 0. Past the last step
    // there is none to find.
    const RewardStep* next = FindAt(CurrentGirl().rewardSteps, RewardIdTaken() + 1);
    return next != nullptr && _wallet->GetCurrency(Points) >= next->pointsRequired ? next : nullptr;
}

int TrueFalseManager::GetQuestionIndex() {
    std::deque<int>& recent = _state.questionsList;
    // Trims a longer list from a save. At most 20 of the 30 questions are then barred, so the draw
    // below always has at least ten to choose from.
    while (recent.size() > RememberedQuestions) {
        recent.pop_front();
    }
    int question = 0;
    do {
        question = Random::Range(1, QuestionCount + 1);
    } while (Includes(recent, question));
    // The oldest question is dropped only after the draw, so it was still barred this time.
    // Dropping it earlier would let it return one question sooner.
    if (recent.size() == RememberedQuestions) {
        recent.pop_front();
    }
    return recent.emplace_back(question);
}

int TrueFalseManager::Score(bool isRight, int stake) {
    // A wrong answer costs no more than the points held: a stake of 50 against 30 points gives
    // -30. The caller gets this real change, not the stake.
    const int change = isRight ? stake : -std::min(stake, _wallet->GetCurrency(Points).ToInt32Clamped());
    _wallet->Increase(Points, change);
    return change;
}

void TrueFalseManager::SetGameCount(int count) {
    _dataStorage->PutData(GameCountKey, count);
}

// Records the reached steps and their debts without paying them. With steps at 50, 100 and 150 and
// 120 points, it takes two and moves rewardIdTaken from -1 to 1.
std::vector<TrueFalseManager::TakenStep> TrueFalseManager::TakeReachedSteps() {
    std::vector<TakenStep> taken;
    while (const RewardStep* step = NextReachedStep()) {
        taken.push_back({++_state.rewardIdTaken, step->rewards});
        for (const Reward& reward : step->rewards) {
            taken.back().debts.push_back(OwedRewards::Note(AsOwed(reward)));
        }
        // This has to be compared before ResetGirl, which makes CurrentGirl another host.
        if (step == &CurrentGirl().rewardSteps.back()) {
            // Counted before ResetGirl, which reads it to decide whether the event goes on.
            ++_state.completedGirls;
            ResetGirl();
            // The host has changed and the points are wiped, so going on would test the next
            // host's steps, and one that requires 0 points would be taken at once.
            break;
        }
    }
    return taken;
}

// The steps are taken by value, because the task outlives the call that made them. The list must
// not be empty, which CheckResult ensures by asking IsReward first.
Task<> TrueFalseManager::PaySteps(std::vector<TakenStep> steps) {
    for (const TakenStep& step : steps) {
        co_await Delay(PauseBeforeStep);
        co_await PayStep(step);
    }
    // Only the last step is announced, counted from 1: index 1 gives "CheckPoint_2".
    Signals::Fire(ShowTrueFalseText{Translate(fmt::format("TrueOrFalse/CheckPoint_{}", steps.back().index + 1))});
}

// Debts and rewards share their indexes. Chests and photos are handed over by their own managers,
// so their debts are struck off, while currencies are paid through the debt itself.
Task<> TrueFalseManager::PayStep(TakenStep step) {
    std::vector<std::string> amounts;
    const Completion<> chestShown;
    Action showChest;
    for (std::size_t i = 0; i < step.rewards.size(); ++i) {
        const Reward& reward = step.rewards[i];
        if (reward.type == RewardType::Chest) {
            OwedRewards::StrikeOff(step.debts[i]);
            showChest = _chests->OpenChest(reward.amount, 1, [chestShown] { chestShown.Complete(); }, true);
        } else if (reward.type == RewardType::Photo) {
            OwedRewards::StrikeOff(step.debts[i]);
            _photos->GrantPhoto(reward.amount);
        } else {
            OwedRewards::Pay(step.debts[i]);
            amounts.push_back(FormatGrouped(reward.amount, InFull));
        }
    }

    const bool hasPhoto = Includes(step.rewards, RewardType::Photo, &Reward::type);
    co_await hollyfen::ShowWindow(WindowsList::TrueFalseProgressRewardWindow,
                                  hasPhoto ? WindowArgs{amounts, RewardType::Photo} : WindowArgs{amounts});
    // The chest is shown only after the reward window. Without a chest the action is empty and
    // chestShown would never complete, so the wait is skipped.
    if (showChest) {
        showChest();
        co_await chestShown;
    }
}

void TrueFalseManager::StartCooldown() {
    // Only the first call sets the deadline; later ones come from ResetGirl.
    if (!std::exchange(_state.cooldownStarted, true)) {
        _state.cooldownExpiredDateTime = Clock::Now() + TurnLength;
    }
}

void TrueFalseManager::CheckTime() {
    // Nothing expires while the quiz window is open, so the host and points don't change under a
    // player who is answering.
    if (_config.girlsConfigs.empty() || _windows->IsOpen(WindowsList::TrueFalseWindow)) {
        return;
    }
    // The game may have closed between an answer and its check: the steps that its points reached are paid at the next
    // start, before a new turn could wipe the points.
    if (std::exchange(_firstCheck, false)) {
        PayReachedSteps();
    }
    if (!HasCooldown() || TimeLeft() >= TimeSpan::Zero()) {
        return;
    }
    const int girlId = CurrentGirlId();
    PayReachedSteps();
    // Paying the steps may have completed the host and moved on already. A second reset would skip
    // the next girl.
    if (CurrentGirlId() == girlId) {
        ResetGirl();
    }
}

void TrueFalseManager::PayReachedSteps() {
    // An id that the configuration lacks would make CurrentGirl throw.
    if (!_config.girlsConfigs.contains(CurrentGirlId())) {
        return;
    }
    for (const TakenStep& step : TakeReachedSteps()) {
        std::ranges::for_each(step.debts, OwedRewards::Pay);
    }
}

void TrueFalseManager::ResetGirl() {
    // Goes 1, 2, 3 and back to 1. A host whose time ran out is passed over without being counted
    // as completed, so she can come round again.
    _state.currentGirlId = _state.currentGirlId % GirlCount + 1;
    // Once false, this stays false.
    _state.eventActive = _state.eventActive && _state.completedGirls < GirlCount;
    _state.cooldownExpiredDateTime = Clock::Now() + TurnLength;
    // The steps start over together with the points, since both belong to the host who has just
    // left.
    _state.rewardIdTaken = -1;
    _wallet->SetCurrency(Points, 0);
}

void TrueFalseManager::SaveContainer::Describe(Fields& fields) {
    fields("cooldownStarted", cooldownStarted);
    fields("cooldownExpiredDateTime", cooldownExpiredDateTime);
    fields("rewardIdTaken", rewardIdTaken);
    fields("currentGirlId", currentGirlId);
    fields("eventActive", eventActive);
    fields("currentPoints", currentPoints);
    fields("completedGirls", completedGirls);
    fields("questionsList", questionsList);
}

}  // namespace hollyfen
