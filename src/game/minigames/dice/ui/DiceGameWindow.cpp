/*
 * Runs a duel from the opening of its window to the payment of its prizes. Init checks that the
 * duel exists, then deals the selection cards or starts with the girl named by the context. From
 * StartGame on, the PlayTurns coroutine leads: it gets a winner and fitting faces from the
 * simulator, passes them to the table and, after a loss, waits for a bought continue. _game holds
 * the running coroutine, so cancelling it stops the dealing or the duel. Once _prizes is set, the
 * turn loop ends and the player can no longer close the window.
 */
#include "game/minigames/dice/ui/DiceGameWindow.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/wire/TavelCurrencyType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ui/DicePhotoRewardLayout.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/minigames/MinigameWindows.h"
#include "game/minigames/card_game/CardData.h"
#include "game/minigames/dice/DiceRecords.h"
#include "game/minigames/dice/ui/DiceGirlCard.h"
#include "game/minigames/dice/ui/DiceTable.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

constexpr Seconds CardInterval = 0.4s;
constexpr Seconds FirstTurnDelay = 0.5s;
constexpr Seconds NextTurnDelay = 0.2s;
constexpr Seconds PopupFadeTime = 0.2s;
constexpr TimeSpan FastCooldown = std::chrono::minutes(1);

void ShowLog(std::string_view line) {
    if (Device::Current().isDebugBuild) {
        Log::Write(LogLevel::Info, line);
    }
}

}  // namespace

HOLLYFEN_COMPONENT(DiceGameWindow);

void DiceGameWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("table", table);
    fields("infoButton", infoButton);
    fields("diceLoosePage", diceLoosePage);
    fields("continueButton", continueButton);
    fields("moneyAnimation", moneyAnimation);
    fields("energyAnimation", energyAnimation);
    fields("photoRewardLayout", photoRewardLayout);
    fields("diceSelectGirlPage", diceSelectGirlPage);
    fields("diceGirlCards", diceGirlCards);
    fields("background", background);
    fields("gameBackgrounds", gameBackgrounds);
    fields("timerViews", timerViews);
    fields("useFastTimer", useFastTimer);
    fields.Method("CloseGame", *this, &DiceGameWindow::Close);
}

void DiceGameWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    if (const auto* context = args.TryGet<DiceGameContext>(0)) {
        _context = *context;
    } else {
        Log::Info("No context, set default values");
    }
    _currentLocationIndex = _locations->CurrentLocationIndex();
    _config = DiceGameConfig::Load();

    const std::vector<GirlView>* girls = _config.GirlsAt(_currentLocationIndex);
    // The context's girl index is checked even when the selection page is to be shown. On failure
    // the window closes through CloseGame, so the opener still gets its callback.
    if (girls == nullptr || FindAt(*girls, _context.girlIndex) == nullptr) {
        Log::Error("[DiceGameWindow] No duel with girl {} of location {}", _context.girlIndex, _currentLocationIndex);
        CloseGame();
        return;
    }
    _girlConfig = *girls;

    if (const Sprite* picture = FindAt(gameBackgrounds, _currentLocationIndex)) {
        background->SetSprite(*picture);
    }
    infoButton->onClick.Add(*this, &DiceGameWindow::ShowInfoWindow);
    continueButton->Init(_config.continueProductId);
    continueButton->onPurchaseComplete.Add(*this, &DiceGameWindow::OnPurchaseSuccess);

    if (_context.showGirlsSelection) {
        ShowGirlSelectionPage();
    } else {
        StartGame(_context.girlIndex);
    }
}

// Whoever opened the window waits for the callback, so every way out that the player has leads through here.
void DiceGameWindow::OnCloseRequested() {
    // Once prizes are noted a request to close is ignored, and PlayTurns closes the window itself
    // after paying them. Before that the coroutine is cancelled first, so no turn goes on behind a
    // closing window.
    if (!_prizes) {
        _game.Cancel();
        CloseGame();
    }
}

void DiceGameWindow::CloseGame() {
    // The base class is called directly because this class's own override would refuse: _prizes is
    // still set when a completed game gets here.
    AnimatedWindow::OnCloseRequested();
    RunIfSet(_context.callback);
}

void DiceGameWindow::ShowInfoWindow() const {
    Windows().Open(WindowsList::DiceGameInfoWindow);
}

void DiceGameWindow::ShowGirlSelectionPage() {
    diceSelectGirlPage->SetActive(true);
    for (int index = 0; index < std::ssize(diceGirlCards); ++index) {
        DiceGirlCard& card = *diceGirlCards[index];
        const GirlView* girl = FindAt(_girlConfig, index);
        const Progress* progress = girl != nullptr ? _locations->Progress().FindGirl(girl->id) : nullptr;
        // A slot stays hidden when the location has no girl for it or the player has no progress
        // with her. Only visible cards get a selection handler, so SelectGirl receives valid
        // indexes.
        card.SetActive(progress != nullptr);
        if (progress != nullptr) {
            card.Initialize(_config, *progress, {.cardGameId = _currentLocationIndex, .girlId = girl->id});
            card.onSelected.Add(*this, [this, index] { SelectGirl(index); });
        }
    }
    _game = DealCards();
}

Task<> DiceGameWindow::DealCards() {
    for (const Ref<DiceGirlCard>& card : diceGirlCards) {
        card->Appear();
        co_await Delay(CardInterval);
    }
}

void DiceGameWindow::SelectGirl(int girlIndex) {
    // A purchase may complete this late. Its credit then waits for the next visit.
    if (IsClosing() || _currentGirlId) {
        return;
    }
    // This has to be asked before StartGame, which starts the cooldown anew. Asked afterwards, a
    // free game would be charged as a paid one.
    if (!DiceRecords::Cooldown(_currentLocationIndex).IsOver()) {
        DiceRecords::PaidGames.Spend();
    }
    // Stops the dealing of cards, which may still be under way, before _game is given the duel.
    _game.Cancel();
    diceSelectGirlPage->SetActive(false);
    StartGame(girlIndex);
}

// The index must be valid for _girlConfig. The cooldown starts as the game begins, so leaving
// early does not save the free game, and a paid game restarts it as well.
void DiceGameWindow::StartGame(int girlIndex) {
    StartCooldown();
    _currentGirlConfig = _girlConfig[girlIndex];
    _currentGirlId = DiceRecords::GetGirlId(_currentLocationIndex, girlIndex);
    _currentStage = DiceRecords::TryGetCurrentStage(*_currentGirlId, _config.StageCount());
    _gameSimulator.Init(_currentStage, _config, DiceRecords::IsPayer());

    table->Seat(*_currentGirlId, _currentStage);
    if (IsPhotoUnlocked()) {
        photoRewardLayout->ShowGreyIcon();
    }
    ShowLog("GAME START");
    _game = PlayTurns();
}

Task<> DiceGameWindow::PlayTurns() {
    co_await Delay(FirstTurnDelay);
    // The loop has no turn limit. It ends when a win completes the last stage and
    // NextStageSequence sets _prizes; a loss leaves the stage as it is.
    for (int turn = 1;; ++turn) {
        co_await table->PlayWaitForTapAnimation();
        ShowLog(fmt::format("========ROUND {}========", turn));
        const bool isPlayerWin = DrawWinner();
        co_await table->Roll(_gameSimulator.GenerateDiceValues(isPlayerWin));

        if (isPlayerWin) {
            // The stage is stored before the animation plays, so closing the window during it does
            // not lose the win. The animation then gets the stage already raised.
            NextStageSequence();
            co_await table->PlayGirlAnimation(_currentStage);
        } else {
            co_await table->PlayerDrinkAnimations();
            co_await OfferContinue();
        }
        if (_prizes) {
            break;
        }
        co_await Delay(NextTurnDelay);
        co_await table->PutPockets();
    }
    co_await PlayRewardAnimations();
    ShowLog("GAME COMPLETED");
    CloseGame();
}

bool DiceGameWindow::DrawWinner() {
    // The credit is only looked at here and is spent in NextStageSequence once the throw has been
    // shown. It is read from storage, so one left over from an earlier visit counts too.
    if (DiceRecords::PaidContinues.Has()) {
        _gameSimulator.GuaranteedNextTurnWin();
    }
    const bool isPlayerWin = _gameSimulator.GenerateWinner();
    ShowLog(isPlayerWin ? "Player Win" : "Player Lost");
    return isPlayerWin;
}

void DiceGameWindow::NextStageSequence() {
    // Only now has a bought continue been had: leaving in the middle of its throw keeps it.
    DiceRecords::PaidContinues.Spend();
    // With five stages, the fifth win raises the stage from 4 to 5 and stores it. That reaches the
    // count, so the completion is counted and the prizes noted; the next game with her begins at 0
    // again.
    DiceRecords::StoreStage(*_currentGirlId, ++_currentStage);
    _gameSimulator.ResetBonusPercent();
    _gameSimulator.SetStage(_currentStage);
    if (_currentStage >= _config.StageCount()) {
        DiceRecords::CountCompletion(_currentLocationIndex);
        NotePrizes();
    }
}

// Declining closes the window, and that ends the game's routine here.
Task<> DiceGameWindow::OfferContinue() {
    // A fresh completion is needed before the popup appears, or one already completed by an
    // earlier purchase would end the wait at once.
    _continueBought = {};
    ShowLosePopup(true);
    co_await _continueBought;
    ShowLosePopup(false);
    table->PlayIdle();
}

void DiceGameWindow::ShowLosePopup(bool shown) const {
    // Input is switched at once and not with the fade, so a page that is fading out takes no more
    // taps.
    diceLoosePage->SetInteractive(shown);
    Tween::Fade(*diceLoosePage, shown ? 1.0F : 0.0F, PopupFadeTime);
}

void DiceGameWindow::OnPurchaseSuccess() {
    // The simulator was told about payers when the game started, so it has to hear of a first
    // purchase here. The bought turn is sure to be won, but later turns draw from the payer rates.
    _gameSimulator.SetPlayerPayer(true);
    _continueBought.Complete();
}

// Each prize is recorded as a debt before any animation starts, and PlayRewardAnimations settles
// the debts one by one. The amounts follow the furthest location reached, not the one being
// played.
void DiceGameWindow::NotePrizes() {
    _prizes = Prizes();
    for (const Reward& reward : _config.CalculateRewardMultiplier(_locations->MaxLocationIndex())) {
        // CalculateRewardMultiplier returns only money and energy, so whatever is not money here
        // is energy.
        const auto currency = reward.type == RewardType::Money ? TavelCurrencyType::Money : TavelCurrencyType::Energy;
        _prizes->rewards.emplace_back(reward, OwedRewards::Note(OwedReward::Currency(currency, reward.amount)));
    }
    // A photo the player already has is not owed again, which also skips its animation later.
    if (!IsPhotoUnlocked()) {
        _prizes->photo = OwedRewards::Note(OwedReward::Photo(_currentGirlConfig.photoId));
    }
}

Task<> DiceGameWindow::PlayRewardAnimations() {
    for (const auto& [reward, debt] : _prizes->rewards) {
        SlotAnimation& overlay = reward.type == RewardType::Money ? *moneyAnimation : *energyAnimation;
        co_await overlay.Play({reward.amount}, [debt] { OwedRewards::Pay(debt); });
    }
    if (_prizes->photo) {
        co_await photoRewardLayout->PlayPhotoRewardAnimation();
        // The debt is struck off and not paid because the photo is handed over separately on the
        // next line. Left standing, it would still be owed after the grant.
        OwedRewards::StrikeOff(*_prizes->photo);
        _photoGrants->GrantPhoto(_currentGirlConfig.photoId);
    }
    co_await Delay(_prizes->photo ? 0.5s : 0.3s);
}

bool DiceGameWindow::IsPhotoUnlocked() const {
    return _photos->IsPhotoUnlocked(_currentGirlConfig.photoId);
}

void DiceGameWindow::StartCooldown() const {
    const TimeSpan length = useFastTimer ? FastCooldown : TimeSpan(std::chrono::hours(_config.cooldownHours));
    DiceRecords::Cooldown(_currentLocationIndex).Start(length);
}

void DiceGameWindow::OnUpdate() {
    // Compares the flag with its value at the last update. A change in either direction restarts
    // the cooldown from now, with the length that the flag now selects.
    if (std::exchange(_useFastTimer, useFastTimer) != useFastTimer) {
        StartCooldown();
    }
    for (const Ref<Node>& view : timerViews) {
        view->SetActive(!DiceRecords::Cooldown(_currentLocationIndex).IsOver());
    }
}

}  // namespace hollyfen
