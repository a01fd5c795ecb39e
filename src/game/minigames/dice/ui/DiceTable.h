#pragma once

#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/minigames/dice/DiceGameSimulator.h"

namespace hollyfen {

class Button;
class DicePocketView;
class DiceProgressBarView;
class GirlLookSwitcher;
class SkeletonGraphic;

/// Acts out the turns of a duel with the girl, the cups and the dice. It decides and stores nothing.
class DiceTable final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the table, with that girl in the outfit of her stage.
    void Seat(int girlNumber, int stage);

    Task<> PlayWaitForTapAnimation();
    /// Shakes the cups, and lifts them off these faces.
    Task<> Roll(DiceValues diceValues);
    Task<> PutPockets();

    /// She has lost: she drinks, and changes into the outfit of the new stage.
    Task<> PlayGirlAnimation(int stage);
    Task<> PlayerDrinkAnimations();
    void PlayIdle() const;

private:
    SkeletonGraphic& Model() const;
    void LevelTable() const;
    Task<> ShakePockets();
    Task<> OpenPockets();
    void SetDiceValues(int girlSkinIndex, const DiceValues& diceValues);
    void ShowCloud();

    /// The skeletons, by dice girl number. Only the one who plays is loaded.
    std::vector<std::string> diceGirls;
    Ref<GirlLookSwitcher> girlLookSwitcher;
    Ref<Button> tapLocker;
    Ref<DiceProgressBarView> progressbarView;
    Ref<DicePocketView> playerPocketView;
    Ref<DicePocketView> girlPocketView;
    OptionalRef<Node> cloud;
    AudioClip winClip;
    AudioClip loseClip;
    AudioClip changeClip;

    int _stage = 0;
    DiceValues _diceValues{};
};

}  // namespace hollyfen
