/*
 * Plays the duel on one skeleton that carries both the girl's outfit and the four dice, so a new
 * stage and a new roll both go through SetDiceValues, which remembers the two together. Seat has
 * to come first, because it loads the skeleton that the other methods animate. The remaining steps
 * are tasks that the caller awaits in turn, and each moves the cups, the model or the progress
 * bar.
 */
#include "game/minigames/dice/ui/DiceTable.h"

#include <array>

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/framework/skeleton/SkeletonAnimationExtensions.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "game/minigames/dice/ui/DicePocketView.h"
#include "game/minigames/dice/ui/DiceProgressBarView.h"
#include "game/minigames/dice/ui/GirlLookSwitcher.h"

namespace hollyfen {
namespace {

// A die's skin is its prefix followed by the face, so "Dice3_" with a 5 is "Dice3_5".
constexpr std::string_view PlayerDice1Name = "Dice3_";
constexpr std::string_view PlayerDice2Name = "Dice4_";
constexpr std::string_view GirlDice1Name = "Dice1_";
constexpr std::string_view GirlDice2Name = "Dice2_";
constexpr std::string_view GirlDiceBone = "GirlDice_CNTRL";
constexpr std::string_view TableBone = "table";

constexpr float DrinkingSpeed = 1.75F;
constexpr float GlassDownSpeed = 1.25F;
constexpr Seconds CloudTime = 1s;
constexpr Seconds PuffTime = 0.3s;

}  // namespace

HOLLYFEN_COMPONENT(DiceTable);

void DiceTable::Describe(Fields& fields) {
    fields("diceGirls", diceGirls);
    fields("girlLookSwitcher", girlLookSwitcher);
    fields("tapLocker", tapLocker);
    fields("progressbarView", progressbarView);
    fields("playerPocketView", playerPocketView);
    fields("girlPocketView", girlPocketView);
    fields("cloud", cloud);
    fields("winClip", winClip);
    fields("loseClip", loseClip);
    fields("changeClip", changeClip);
}

// The skeleton is set before the last three calls, since they act on the loaded model. The girl
// number is an index from 0, and at() throws when it is outside the list.
void DiceTable::Seat(int girlNumber, int stage) {
    SetActive(true);
    playerPocketView->Init(true);
    progressbarView->Init(stage);
    Model().SetSkeleton(SkeletonAsset::Parse(diceGirls.at(girlNumber)));
    LevelTable();
    PlayIdle();
    SetDiceValues(stage, {1, 1, 1, 1});
}

// A girl's build stretches or mirrors her whole model, but the dice on it have to lie under the cups.
void DiceTable::LevelTable() const {
    Skeleton::Bone& table = *Model().FindBone(TableBone);
    // A transform that doubles x and mirrors y gives (2, -1), and the scale (0.5, -1) cancels
    // both.
    const Vec2 stretch = table.transform.ApplyToVector({1.0F, 1.0F});
    table.scale = {1.0F / stretch.x, 1.0F / stretch.y};
}

Task<> DiceTable::PlayWaitForTapAnimation() {
    tapLocker->SetActive(true);
    playerPocketView->PlayRingFxAnimation();
    co_await WaitFor(tapLocker->onClick);
    tapLocker->SetActive(false);
    playerPocketView->ResetFx();
}

// The faces change between the shake and the lift, while the cups still cover the dice. The kept
// stage is passed back so that her outfit stays the same.
Task<> DiceTable::Roll(DiceValues diceValues) {
    co_await ShakePockets();
    SetDiceValues(_stage, diceValues);
    co_await OpenPockets();
}

Task<> DiceTable::ShakePockets() {
    Skeleton::Bone& dice = *Model().FindBone(GirlDiceBone);
    const Vec2 defaultDiceScale = std::exchange(dice.scale, {});
    // Both cups start together, but only the girl's is awaited, so hers decides when the dice bone
    // gets its scale back.
    playerPocketView->Shake();
    co_await girlPocketView->Shake();
    dice.scale = defaultDiceScale;
}

// Starts both cups and hands back the girl's task alone, so the caller's wait ends with her cup.
// PutPockets works the same way.
Task<> DiceTable::OpenPockets() {
    playerPocketView->Open();
    return girlPocketView->Open();
}

Task<> DiceTable::PutPockets() {
    playerPocketView->Put();
    return girlPocketView->Put();
}

Task<> DiceTable::PlayGirlAnimation(int stage) {
    AudioCommands::Play(winClip);
    co_await Model().Play("drinks/her", DrinkingSpeed);
    co_await progressbarView->AnimateStage(stage);
    co_await Model().Play("drinks/hand2", DrinkingSpeed);
    // The cloud is not awaited, so it plays over the start of the takeoff animation.
    ShowCloud();
    const std::string change = fmt::format("takeoff{}", stage);
    co_await SkeletonAnimationExtensions::PlayAnimation(Model(), change);
    PlayIdle();
    // Her outfit changes only after the takeoff has ended; the faces last rolled are passed again
    // so that the dice don't turn.
    SetDiceValues(stage, _diceValues);
}

Task<> DiceTable::PlayerDrinkAnimations() {
    AudioCommands::Play(loseClip);
    co_await Model().Play("drinks/us", DrinkingSpeed);
    co_await Model().Play("drinks/hand1", GlassDownSpeed);
}

void DiceTable::PlayIdle() const {
    SkeletonAnimationExtensions::PlayLoop(Model(), "idle");
}

SkeletonGraphic& DiceTable::Model() const {
    return girlLookSwitcher->AnimatedModel();
}

void DiceTable::SetDiceValues(int girlSkinIndex, const DiceValues& diceValues) {
    _stage = girlSkinIndex;
    _diceValues = diceValues;
    const auto die = [](std::string_view name, int face) { return fmt::format("{}{}", name, face); };
    // The names are passed as one full set, with the player's two dice before the girl's. Stage 2
    // with faces {3, 5, 1, 6} gives "2", "Dice3_3", "Dice4_5", "Dice1_1" and "Dice2_6".
    girlLookSwitcher->Switch(std::array{std::to_string(girlSkinIndex), die(PlayerDice1Name, diceValues[0]),
                                        die(PlayerDice2Name, diceValues[1]), die(GirlDice1Name, diceValues[2]),
                                        die(GirlDice2Name, diceValues[3])});
}

void DiceTable::ShowCloud() {
    AudioCommands::Play(changeClip);
    if (cloud) {
        cloud->SetActive(true);
        // The last run left the cloud faded out, so scale and alpha are reset. It pops up in 0.2
        // s, settles in 0.1 s, and fades from 0.7 s to 1 s.
        cloud->SetScale(0.0F);
        cloud->SetAlpha(1.0F);
        Sequence(*this)
            .Append(PopScale(*cloud, PopPeak, PuffTime * 2 / 3, PuffTime / 3))
            .Insert(CloudTime - PuffTime, Tween::Fade(*cloud, 0.0F, PuffTime))
            .OnComplete([this] { cloud->SetActive(false); });
    }
}

}  // namespace hollyfen
