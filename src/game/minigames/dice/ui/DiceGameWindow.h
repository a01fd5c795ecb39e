#pragma once

#include <optional>
#include <vector>

#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "game/common/DiceGameContext.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/minigames/dice/DiceGameSimulator.h"

namespace hollyfen {

class Button;
class DiceGirlCard;
class DicePhotoRewardLayout;
class DiceTable;
class Image;
class InAppPurchaseButton;
class LocationsProgress;
class PhotoGrants;
class PhotoProgress;
class SlotAnimation;

/// Plays one dice duel, against the girl that its `DiceGameContext` names or the one picked on its selection page.
class DiceGameWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    void Back() override { Close(); }

private:
    /// A completed girl's prizes, owed from the moment her last stage is stored.
    struct Prizes {
        std::vector<std::pair<Reward, OwedRewards::Debt>> rewards;
        std::optional<OwedRewards::Debt> photo;
    };

    void OnCloseRequested() override;
    void OnUpdate() override;
    void CloseGame();
    void ShowInfoWindow() const;

    void ShowGirlSelectionPage();
    Task<> DealCards();
    void SelectGirl(int girlIndex);

    void StartGame(int girlIndex);
    Task<> PlayTurns();
    bool DrawWinner();
    void NextStageSequence();
    Task<> OfferContinue();
    void ShowLosePopup(bool shown) const;
    void OnPurchaseSuccess();

    void NotePrizes();
    Task<> PlayRewardAnimations();
    bool IsPhotoUnlocked() const;

    void StartCooldown() const;

    Ref<DiceTable> table;
    Ref<Button> infoButton;
    Ref<Node> diceLoosePage;
    Ref<InAppPurchaseButton> continueButton;
    Ref<SlotAnimation> moneyAnimation;
    Ref<SlotAnimation> energyAnimation;
    Ref<DicePhotoRewardLayout> photoRewardLayout;
    Ref<Node> diceSelectGirlPage;
    /// In the order of a location's girls.
    std::vector<Ref<DiceGirlCard>> diceGirlCards;
    Ref<Image> background;
    /// By location index.
    std::vector<Sprite> gameBackgrounds;
    /// Shown while the cooldown runs.
    std::vector<Ref<Node>> timerViews;
    /// For testing: cuts the cooldown to a minute.
    bool useFastTimer = false;

    DiceGameContext _context;
    DiceGameConfig _config;
    int _currentLocationIndex = 0;
    std::vector<GirlView> _girlConfig;

    /// The dice girl number, once there is an opponent.
    std::optional<int> _currentGirlId;
    GirlView _currentGirlConfig;
    int _currentStage = 0;
    DiceGameSimulator _gameSimulator;
    Task<> _game;
    Completion<> _continueBought;
    /// Until they have been paid the window stays open.
    std::optional<Prizes> _prizes;

    bool _useFastTimer = false;

    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<PhotoProgress> _photos;
    GameManagerReference<PhotoGrants> _photoGrants;
};

}  // namespace hollyfen
