#pragma once

#include <string>
#include <vector>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/competition/raid/ui/RaidSteps.h"

namespace hollyfen {

class Image;
class Label;
class RaidWinPanel;
class Shutters;

/// The hack attack's raid on another player, which takes the slot machine's place while it plays: three picks that
/// find the bitcoins, and the robbery reported to the server, which moves them.
class HackAttackRaid final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Robs the player that the hack attack found for this spin. Without a raid scene it takes nothing, and hands the
    /// screen back at once.
    Task<> StartRaid(int multiplier, Action onRaidCompleted);

private:
    void OnCreated() override;
    void OnLateUpdate() override;

    Ref<Node> canvas;
    Ref<Node> sceneParent;
    std::vector<Ref<Image>> moveIcons;
    Ref<Node> rewardsPanel;
    Sprite defaultAvatar;
    SpriteAtlas avatarAtlas;
    Ref<Label> titleText;
    std::string titleTextAlias;
    Ref<Image> opponentsAvatar;
    Ref<Label> opponentsMoneyText;
    Ref<Label> winMultiplierText;
    Ref<Label> rewardsTotalWinText;
    Ref<Node> youStoleParent;
    /// The amount that each pick shows, and that flies to the counter, is a copy of this label.
    Ref<Label> moneyWinText;
    Ref<RaidWinPanel> winPanel;
    AudioClip itemSelectedAudio;
    /// Outside this node, which is hidden before they open again.
    Ref<Shutters> shutters;

    BigInteger _totalWinMoney;
    Tween _winMoneySequence;
    MainUIHiding _mainUI;
};

}  // namespace hollyfen
