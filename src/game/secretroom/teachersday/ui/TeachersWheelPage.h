#pragma once

#include <optional>
#include <vector>

#include "core/async/Task.h"
#include "core/math/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/StopAction.h"
#include "game/secretroom/teachersday/TeachersWheel.h"
#include "game/secretroom/teachersday/ui/TeachersDayWindowPage.h"

namespace hollyfen {

class Button;
class GirlFinishedView;
class InAppPurchaseButton;
class Label;
class TavelWallet;
class TeacherBonusManager;
class TeachersDayGirl;
class TeachersWheelItemView;
struct TavelWalletUpdate;
struct TeachersDayChestOpenedSignal;

/// The wheel page of the teachers' day window: the teacher of the week, her wheel of clothes and photos, and the chest
/// that sells more spins. A spin is paid in full when tapped; the page then only shows it.
class TeachersWheelPage final : public TeachersDayWindowPage {
public:
    void Describe(Fields& fields) override;

    /// Shows the current teacher in what she has won.
    void ApplyClothes();
    void UpdateCoinsView() const;
    /// Tries the crystals offer.
    void Close() override;

    /// While the chest's window shows what it paid, the coins counter waits for the player to take it.
    bool blockCoinsView = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void LoadConfig();
    bool SellsChest() const;
    void ShowTeacher();
    void BuildSectors();
    void UpdatePriceView() const;
    TeachersDayGirl* Girl(int teacher) const;
    void OnWalletUpdate(const TavelWalletUpdate& update) const;
    void OnChangeGirl();
    void OnChestOpened(const TeachersDayChestOpenedSignal& chest);
    void ShowChestInfo(bool shown) const;
    void OnSpinClicked();
    Task<> RunSpin(WheelSpin spin);
    Task<> AnimateReward(TeachersWheelItemView& view, WheelSpin spin);
    Task<> PlaySpinSound(Seconds duration);
    void Lock(bool locked);
    void TryCrystalsOffer();

    Ref<Node> wheel;
    Ref<Node> sectorsParent;
    Prefab sectorTemplate;
    /// One for each teacher, by her id: where her clothes items' pictures are. Read once for the wheel, rather than in
    /// each of its sectors.
    std::vector<SpriteAtlas> clothesAtlases;
    int wheelItemsCount = 8;
    Ref<Button> spinButton;
    Ref<Label> coinsText;
    Ref<Label> priceText;
    std::vector<Ref<TeachersDayGirl>> girls;
    SpriteAtlas photoAtlas;
    int spinsCount = 5;
    Seconds spinDuration = 5s;
    int direction = -1;
    Curve curve;
    Ref<InAppPurchaseButton> chestButton;
    Ref<Node> chestInfoPopup;
    Ref<Button> chestInfoBackButton;
    Ref<Button> chestInfoButton;
    Ref<GirlFinishedView> girlFinishedView;
    Ref<Node> flyParent;
    Ref<Node> animationParent;
    Prefab flyItemTemplate;
    float flyScale = 1.6F;
    Ref<Node> flyTarget;
    AudioClip spinStartAudio;
    AudioClip spinLoopAudio;
    AudioClip spinEndAudio;
    int weightForCollectedItems = TeachersWheelConfig::WeightForCollectedItems;

    TeachersWheel _rules;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<TeacherBonusManager> _bonuses;
    std::optional<TeachersWheelConfig> _wheels;
    int _teacher = 0;
    TeacherWheelConfig _config;
    std::vector<TeachersWheelItemView*> _sectors;
    Tween _rotation;
    Task<> _spin;
    StopAction _stopLoop;
    bool _locked = false;
};

}  // namespace hollyfen
