#pragma once

#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "game/common/CardGameConfig.h"
#include "game/common/CardGameContext.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Bubble;
class Button;
class CardGameGirlsController;
class CardGameGirlsLocationController;
class CardGameLevelIndicator;
class CardGameRewardsPanel;
class CardGameRewardsProvider;
class CardTable;
class Image;
class InAppPurchaseButton;
class Label;
class LocationsProgress;
class TeacherCard;
class WinPageAnimator;
struct CardGameOwedChests;
struct GirlView;

/// The push-your-luck card game, against a teacher or a girl of the location. Takes a `CardGameContext`, or just the
/// mode's id. Nothing is paid until the player takes the winnings.
class CardGameWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    void Back() override { Close(); }

    /// Starts a game against that teacher or girl.
    void SelectGirl(int index);
    /// Collects, and lets the final page start another game against the same teacher. That game costs nothing, which
    /// is why the shipped template has no control for it.
    void OnRestartButtonClicked();

private:
    /// What starts afresh with each game.
    struct Game {
        int level = 0;
        /// What is left of the level's deal.
        CardGameCards deal;
        /// Every card that the player has turned, lose cards included.
        CardGameCards rewards;
        int continueTries = 0;
        bool awaitsContinue = false;
        bool collected = false;
        bool playAgain = false;
    };

    void OnUpdate() override;
    void OnCloseRequested() override;
    void OnClose() override;

    void ReadContext(const WindowArgs& args);
    void SetUpLocation() const;
    void SetUpSelection();
    void SetUpButtons();
    void LockForTutorial() const;
    Task<> ShowSelectionCards();
    void OnCardSelected(int index);

    Task<> PlayLevels();
    Task<> PlayLevel();
    Task<> SelectStep();
    Task<> LoseStep();
    void Cheer() const;

    void OnBuyTry();
    void OnContinueBought();
    void GiveUp();
    void EndGame();

    void TakeRewards();
    void StopGame() const;
    Task<> WinStep();
    Task<> CollectRewards();
    Task<> OpenChests(CardGameOwedChests chests);
    void LeaveFinalPage();

    void ShowPage(const Node& page) const;
    void ShowWinnings() const;
    void MoveOpponentTo(Node& place) const;
    void FireCompleted() const;
    bool IsTeacherGame() const { return _context.cardGameId == CardGameContext::TeacherGame; }
    const CardGameConfig& Config() const;
    const GirlView& GirlAt(int index) const;

    Ref<Node> selectGirlPage;
    Ref<Node> cardGamePage;
    Ref<Node> losePage;
    Ref<Node> winPage;
    Ref<Node> finalPage;
    Ref<Button> infoButton;
    Ref<Button> takeRewardsButton;
    Ref<Button> giveUpButton;
    Ref<InAppPurchaseButton> buyTryButton;
    Ref<Button> watchAdButton;
    Ref<Button> takeButton;
    Ref<Button> finalPageButton;
    Ref<Node> currencyButton;
    Ref<Button> backButton;
    std::vector<Ref<TeacherCard>> teacherCards;
    std::vector<Ref<TeacherCard>> teacherCardsAppearOrder;
    Ref<CardTable> table;
    Ref<CardGameLevelIndicator> levelIndicator;
    Ref<CardGameRewardsPanel> rewardsPanel;
    Ref<CardGameRewardsPanel> winRewardsPanel;
    Ref<WinPageAnimator> winPageAnimator;
    Ref<CardGameGirlsController> girlsController;
    Ref<CardGameGirlsLocationController> controller;
    Ref<Node> girlsParent;
    Ref<Node> finalGirlsParent;
    Ref<Bubble> bubble;
    Ref<Node> timer;
    Ref<Label> timerText;
    Ref<Node> continueText;
    AudioClip loseClip;
    std::vector<Ref<Node>> disableOnLocation;
    Ref<Image> background;
    /// The location game's background; {0} is the location's number.
    std::string locationBackground;

    CardGameContext _context;
    int _girlId = 0;
    Game _game;
    Event<> _onContinued;
    /// The level being played. Cancelling it ends the game's routine too.
    Task<> _step;
    Task<> _collecting;
    GameManagerReference<CardGameRewardsProvider> _provider;
    GameManagerReference<LocationsProgress> _locations;
};

}  // namespace hollyfen
