/*
 * Runs a visit to the card game, from choosing an opponent to collecting the winnings. Init()
 * shows the selection page or goes straight to SelectGirl(), which resets `_game` and starts
 * PlayLevels(). That coroutine plays one PlayLevel() after another, and a lose card holds it in
 * LoseStep() until a continue is bought. Playing all levels or taking the rewards leads to
 * WinStep(), and CollectRewards() then pays out and opens the chests. `_step` and `_collecting`
 * hold the running tasks, so that buttons and closing can stop the first and respect the second.
 */
#include "game/minigames/card_game/ui/CardGameWindow.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "core/text/Format.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/CardGameSignals.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/Bubble.h"
#include "game/minigames/MinigameWindows.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/minigames/card_game/CardGameRules.h"
#include "game/minigames/card_game/CardGameSchedule.h"
#include "game/minigames/card_game/ui/CardGameLevelIndicator.h"
#include "game/minigames/card_game/ui/CardGameOpponents.h"
#include "game/minigames/card_game/ui/CardGameRewardsPanel.h"
#include "game/minigames/card_game/ui/CardTable.h"
#include "game/minigames/card_game/ui/TeacherCard.h"
#include "game/minigames/card_game/ui/WinPageAnimator.h"
#include "game/server/ads/VideoAd.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds SelectionCardInterval = 0.4s;
constexpr Seconds PauseAfterPick = 1s;
constexpr Seconds PauseBeforePage = 0.5s;
constexpr Seconds PulseTime = 1s;
constexpr float PulseScale = 0.9F;
constexpr int CheersPerLevel = 5;

}  // namespace

HOLLYFEN_COMPONENT(CardGameWindow);

void CardGameWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("selectGirlPage", selectGirlPage);
    fields("cardGamePage", cardGamePage);
    fields("losePage", losePage);
    fields("winPage", winPage);
    fields("finalPage", finalPage);
    fields("infoButton", infoButton);
    fields("takeRewardsButton", takeRewardsButton);
    fields("giveUpButton", giveUpButton);
    fields("buyTryButton", buyTryButton);
    fields("watchAdButton", watchAdButton);
    fields("takeButton", takeButton);
    fields("finalPageButton", finalPageButton);
    fields("currencyButton", currencyButton);
    fields("backButton", backButton);
    fields("teacherCards", teacherCards);
    fields("teacherCardsAppearOrder", teacherCardsAppearOrder);
    fields("table", table);
    fields("levelIndicator", levelIndicator);
    fields("rewardsPanel", rewardsPanel);
    fields("winRewardsPanel", winRewardsPanel);
    fields("winPageAnimator", winPageAnimator);
    fields("girlsController", girlsController);
    fields("controller", controller);
    fields("girlsParent", girlsParent);
    fields("finalGirlsParent", finalGirlsParent);
    fields("bubble", bubble);
    fields("timer", timer);
    fields("timerText", timerText);
    fields("continueText", continueText);
    fields("loseClip", loseClip);
    fields("disableOnLocation", disableOnLocation);
    fields("background", background);
    fields("locationBackground", locationBackground);
    // Exposed by name, unlike the buttons that SetUpButtons() connects in code.
    fields.Method("OnRestartButtonClicked", *this, &CardGameWindow::OnRestartButtonClicked);
}

void CardGameWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    // Comes before the rest of the set-up, since the mode in `_context` decides the cooldown, the
    // pages and the opponents.
    ReadContext(args);
    Countdown::On(*timerText).Follow([this] {
        return CardGameSchedule::Cooldown(_context.cardGameId).End() - Clock::Now();
    });
    // The teachers' room is under the window, and goes on hiding the main screen.
    ignoreHide = IsTeacherGame();
    if (IsTeacherGame()) {
        Signals::Fire(TeacherFade{TeacherBonusType::None, true});
    } else {
        SetUpLocation();
    }
    SetUpSelection();
    SetUpButtons();
    if (_provider->IsTutorial()) {
        LockForTutorial();
    }
    Tween::Scale(*continueText, PulseScale, PulseTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    Input::Current().onPointerPressed.Add(*this, [this] { bubble->Hide(); });

    // A negative index means that the opponent is still to be chosen on the selection page.
    if (_context.girlIndex >= 0) {
        SelectGirl(_context.girlIndex);
    } else {
        ShowSelectionCards();
    }
}

void CardGameWindow::OnUpdate() {
    const bool waiting = !CardGameSchedule::Cooldown(_context.cardGameId).IsOver();
    // Refreshes the text on the frame the timer comes up, before it is shown.
    if (waiting && !timer->IsActive()) {
        Countdown::On(*timerText).Refresh();
    }
    timer->SetActive(waiting);
}

void CardGameWindow::OnCloseRequested() {
    // A close request is ignored while rewards are being collected, so the chests still to be
    // opened aren't cut off.
    if (!_collecting.IsRunning()) {
        StopGame();
        AnimatedWindow::OnCloseRequested();
    }
}

void CardGameWindow::OnClose() {
    if (IsTeacherGame()) {
        Signals::Fire(TeacherFade{TeacherBonusType::None, false});
    }
    AnimatedWindow::OnClose();
    // The callback is taken out of the context before it runs, so it can't run a second time.
    RunIfSet(std::exchange(_context.callback, {}));
}

// Accepts a full context or a bare `cardGameId`, which is what OpenCardGameButton passes.
void CardGameWindow::ReadContext(const WindowArgs& args) {
    if (const auto* context = args.TryGet<CardGameContext>(0)) {
        _context = *context;
    } else {
        Log::Info("No context, set default values");
        _context.cardGameId = args.GetOr<int>(0);
    }
}

void CardGameWindow::SetUpLocation() const {
    for (const auto& node : disableOnLocation) {
        node->SetActive(false);
    }
    // Locations count from 0 and the pictures from 1, so location 0 looks for number 1. If there
    // is no such sprite, the background stays as it is.
    if (const Sprite place = Sprite::Find(FormatText(locationBackground, _locations->CurrentLocationIndex() + 1))) {
        background->SetSprite(place);
    }
}

void CardGameWindow::SetUpSelection() {
    // There must be no more cards here than configured teachers or girls in the location, because
    // at() throws past the end.
    for (int i = 0; i < std::ssize(teacherCards); ++i) {
        CardData data{.cardGameId = _context.cardGameId};
        if (IsTeacherGame()) {
            data.bonusType = Config().girlConfigs.at(i).bonusType;
        } else {
            data.girlId = GirlAt(i).id;
        }
        const int progress = _locations->GetCurrentGirlProgress(_locations->CurrentLocationIndex(), i);
        teacherCards[i]->Initialize(Config(), data, progress);
        teacherCards[i]->onSelected.Add(*this, [this, i] { OnCardSelected(i); });
    }
    ShowPage(*selectGirlPage);
}

void CardGameWindow::SetUpButtons() {
    infoButton->onClick.Add(*this, [this] {
        Windows().Open(IsTeacherGame() ? WindowsList::CardGameInfoWindow : WindowsList::CardGameInfoWindow2);
    });
    takeRewardsButton->onClick.Add(*this, &CardGameWindow::TakeRewards);
    giveUpButton->onClick.Add(*this, &CardGameWindow::GiveUp);
    // The check keeps a second click from paying the rewards twice.
    takeButton->onClick.Add(*this, [this] {
        if (!_game.collected) {
            _collecting = CollectRewards();
        }
    });
    finalPageButton->onClick.Add(*this, &CardGameWindow::LeaveFinalPage);

    buyTryButton->Init(Config().productId);
    buyTryButton->onPurchaseComplete.Add(*this, &CardGameWindow::OnContinueBought);
    watchAdButton->SetActive(false);
    watchAdButton->onClick.Add(*this, [] { GetManager<VideoAd>().Show(); });
    // OnBuyTry() ignores a finished ad unless a lost game is waiting for a continue.
    Signals::Subscribe<VideoAd::OnAdCompleted>(*this, &CardGameWindow::OnBuyTry);
}

// Leaves the player no way to give up or to take the rewards early. WinStep() makes
// `takeRewardsButton` clickable again.
void CardGameWindow::LockForTutorial() const {
    giveUpButton->SetActive(false);
    currencyButton->SetActive(false);
    infoButton->SetActive(false);
    takeRewardsButton->SetInteractable(false);
    backButton->SetInteractable(false);
}

Task<> CardGameWindow::ShowSelectionCards() {
    for (const auto& card : teacherCardsAppearOrder) {
        card->Appear();
        co_await Delay(SelectionCardInterval);
    }
}

void CardGameWindow::OnCardSelected(int index) {
    // A purchase may complete this late. Its credit then waits for the next visit.
    if (IsClosing() || !selectGirlPage->IsActive()) {
        return;
    }
    // While the cooldown runs, the game costs a credit; once it is over, this is the free game and
    // the credit is kept. The test must precede SelectGirl(), where CountGame() restarts the
    // cooldown and would make the free game look like a paid one.
    if (!CardGameSchedule::Cooldown(_context.cardGameId).IsOver()) {
        CardGameSchedule::PaidGames.Spend();
    }
    SelectGirl(index);
}

// Also used to play again, so everything a previous game changed is set anew here. Spending a
// credit is left to OnCardSelected().
void CardGameWindow::SelectGirl(int index) {
    _girlId = index;
    // Must come before ShowWinnings(), which then shows zeros, and before PlayLevels(), which
    // starts from the level in it.
    _game = {};
    ShowPage(*cardGamePage);
    ShowWinnings();
    takeRewardsButton->SetActive(false);
    // CollectRewards() moves the opponent to the final page, so a repeated game has to bring her
    // back.
    MoveOpponentTo(*girlsParent);
    girlsController->SetActive(IsTeacherGame());
    controller->SetActive(!IsTeacherGame());
    if (IsTeacherGame()) {
        girlsController->Initialize(index);
    } else {
        controller->Initialize(GirlAt(index));
    }
    table->Initialize(index);
    // Not awaited: the levels go on by themselves while the lines below count and announce the
    // game.
    PlayLevels();

    CardGameSchedule::CountGame(_context.cardGameId, std::chrono::minutes(Config().freeGameCooldownMinutes));
    Signals::Fire(CardGameStartedSignal{_girlId});
}

Task<> CardGameWindow::PlayLevels() {
    while (_game.level < std::ssize(Config().levels)) {
        _game.deal = _provider->GetRewards(_girlId, _game.level, _context.cardGameId);
        // Kept in a member so that StopGame() can cancel the level in progress.
        _step = PlayLevel();
        co_await _step;
        // Raised before the signal, which therefore carries the level about to be played. After
        // the last one it equals the number of levels, and the loop ends.
        ++_game.level;
        // Each finished level lets the player stop with the winnings so far.
        takeRewardsButton->SetActive(true);
        Signals::Fire(CardGameChangeLevelSignal{_game.level});
    }
    WinStep();
}

Task<> CardGameWindow::PlayLevel() {
    // An empty deal is passed over without a pick, and PlayLevels() still counts the level.
    if (_game.deal.empty()) {
        co_return;
    }
    levelIndicator->SetLevel(_game.level);
    Cheer();
    co_await table->Deal();
    co_await SelectStep();
    co_await Delay(PauseAfterPick);
    if (_game.rewards.back()->Is<CardGameLoseRewardConfig>()) {
        Signals::Fire(CompleteEventStep{"CardGameWaitForJoker"});
        co_await LoseStep();
        // After a continue the player picks once more from what is left: a hand of four has three
        // cards now. If the lose card was the only one, the level ends without a second pick.
        if (!_game.deal.empty()) {
            co_await SelectStep();
            co_await Delay(PauseAfterPick);
        }
    } else {
        co_await table->GlideBack();
    }
    co_await table->Clear();
}

Task<> CardGameWindow::SelectStep() {
    co_await table->WaitForPick();
    // The result is fixed by the deal, not by which card was touched. A lose card joins the list
    // as well, but adds nothing to the sums or the payout.
    _game.rewards.push_back(_game.deal.front());
    if (_game.rewards.back()->Is<CardGameLoseRewardConfig>()) {
        // Hidden before the card is revealed, so the player can't take the winnings after losing.
        // PlayLevels() shows it again if the level is finished.
        takeRewardsButton->SetActive(false);
    }
    co_await table->Reveal(_game.deal);
    // Only after Reveal(), which needs the whole hand with the picked card in front. The next card
    // then becomes the result of a second pick.
    _game.deal.erase(_game.deal.begin());
    // Updated after the reveal, so the totals don't give the card away.
    ShowWinnings();
}

Task<> CardGameWindow::LoseStep() {
    AudioCommands::Play(loseClip);
    co_await Delay(PauseBeforePage);
    ShowPage(*losePage);
    // Opens the way for OnBuyTry(), which ignores continues at other times. The wait below ends
    // when it raises `_onContinued`.
    _game.awaitsContinue = true;
    co_await WaitFor(_onContinued);
    table->Straighten();
    ShowPage(*cardGamePage);
    Signals::Fire(CardGameContinuePurchaseSignal{});
}

// In the teacher game she stays silent until the tutorial event is completed. Level 0 with phrase
// 3 uses the key "CardGame/Cheers01_03".
void CardGameWindow::Cheer() const {
    if (!IsTeacherGame() || GetManager<TutorialProgress>().WasEventCompleted("CardGameTeacher")) {
        const int phrase = Random::Range(1, CheersPerLevel + 1);
        bubble->Hide();
        bubble->Show(Translate(fmt::format("CardGame/Cheers0{}_0{}", _game.level + 1, phrase)));
    }
}

void CardGameWindow::OnBuyTry() {
    // Tests and clears the flag in one step, so an ad and a purchase that both complete grant a
    // single continue.
    if (!std::exchange(_game.awaitsContinue, false)) {
        return;
    }
    Log::Warning("But try");
    watchAdButton->SetActive(false);
    // Counts towards the limit on continues and doubles the next price.
    ++_game.continueTries;
    _onContinued.Raise();
}

void CardGameWindow::OnContinueBought() {
    // If no lost game is waiting, or the window is closing, the credit stays unspent and can pay
    // for a later game.
    if (_game.awaitsContinue && !IsClosing()) {
        CardGameSchedule::PaidGames.Spend();
        OnBuyTry();
    }
}

// The offer to go on appears only while continues are left; after that, giving up ends the game at
// once.
void CardGameWindow::GiveUp() {
    if (!CanContinueCardGame(Config(), _game.continueTries)) {
        EndGame();
        return;
    }
    Windows().Open(WindowsList::DontGiveUpWindow,
                   {_game.rewards, Guarded(*this, [this] { OnContinueBought(); }),
                    Guarded(*this, [this] { EndGame(); }), CardGameContinuePrice(Config(), _game.continueTries)});
}

void CardGameWindow::EndGame() {
    // Both the button and the offer window can lead here; the check keeps the game from being
    // reported as completed twice.
    if (!IsClosing()) {
        Close();
        FireCompleted();
    }
}

void CardGameWindow::TakeRewards() {
    // The running level must stop first, or it could go on taking picks behind the win page.
    StopGame();
    WinStep();
}

void CardGameWindow::StopGame() const {
    _step.Cancel();
    table->Stop();
}

Task<> CardGameWindow::WinStep() {
    // Disabled until the page has appeared, so a second click during the pause can't start this
    // step again.
    takeRewardsButton->SetInteractable(false);
    ShowWinnings();
    co_await Delay(PauseBeforePage);
    ShowPage(*winPage);
    Signals::Fire(CompleteEventStep{"WaitForWin"});
    table->Reset();
    winPageAnimator->Appear();
    takeRewardsButton->SetInteractable(true);
}

Task<> CardGameWindow::CollectRewards() {
    // Set before anything is paid, since the button handlers read it to decide whether to collect.
    _game.collected = true;
    // Coins, energy and jewelry are credited and chests noted as owed before the animation, so the
    // payout doesn't depend on its finishing.
    const std::vector<CardGameOwedChests> owed = PayCardGameRewards(_game.rewards);
    FireCompleted();
    co_await winPageAnimator->Collect();
    MoveOpponentTo(*finalGirlsParent);
    ShowPage(*finalPage);
    // One kind at a time: each call waits until its chests have been shown.
    for (const CardGameOwedChests& chests : owed) {
        co_await OpenChests(chests);
    }
}

Task<> CardGameWindow::OpenChests(CardGameOwedChests chests) {
    const Completion<> shown;
    // Struck off just before the chests are opened, so they aren't handed out and still owed
    // afterwards.
    OwedRewards::StrikeOff(chests.debt);
    GetManager<ChestGrants>().OpenChest(chests.chestId, chests.count, [shown] { shown.Complete(); });
    co_await shown;
}

void CardGameWindow::OnRestartButtonClicked() {
    watchAdButton->SetActive(true);
    // In a location this click only brings up the ad button; playing again is for the teacher
    // game.
    if (!IsTeacherGame()) {
        return;
    }
    _game.playAgain = true;
    // Rewards not yet taken are collected first. If that has already happened, the flag alone is
    // enough, and LeaveFinalPage() acts on it.
    if (!_game.collected) {
        StopGame();
        _collecting = CollectRewards();
    }
}

void CardGameWindow::LeaveFinalPage() {
    // A new game waits for collecting to end, because SelectGirl() resets `_game` and moves the
    // opponent. Otherwise the button closes the window.
    if (_game.playAgain && !_collecting.IsRunning()) {
        SelectGirl(_girlId);
    } else {
        Close();
    }
}

void CardGameWindow::ShowPage(const Node& page) const {
    for (const auto& other : {selectGirlPage, cardGamePage, losePage, winPage, finalPage}) {
        // Compares addresses, so `page` must be one of these five nodes; another would hide them
        // all.
        other->SetActive(&*other == &page);
    }
}

void CardGameWindow::ShowWinnings() const {
    rewardsPanel->UpdateValues(_game.rewards);
    winRewardsPanel->UpdateValues(_game.rewards);
}

void CardGameWindow::MoveOpponentTo(Node& place) const {
    girlsController->GetNode().SetParent(place);
    controller->GetNode().SetParent(place);
}

void CardGameWindow::FireCompleted() const {
    // Levels count from 0 here and from 1 in the signal: a game given up at level 2 reports 3.
    Signals::Fire(CardGameCompletedSignal{_girlId, _game.level + 1});
}

const CardGameConfig& CardGameWindow::Config() const {
    return _provider->Config();
}

// The index counts within the current location, and at() throws if the location or the girl
// doesn't exist.
const GirlView& CardGameWindow::GirlAt(int index) const {
    return _locations->Config().locations.at(_locations->CurrentLocationIndex()).girls.at(index);
}

}  // namespace hollyfen
