#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/raid/ui/RaidSteps.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class RaidItem;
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

    void FillInterface() const;
    /// A touch on a spot: the next part of the loot shows there, unless the last one is still flying.
    void RaidItemSelected(const Weak<RaidItem>& spot);
    Task<> Search(Weak<RaidItem> spot);
    /// After the last part, and once it has landed, the result.
    Task<> CheckRaidComplete();
    /// The loot, reported to the server as the robbery.
    void GetRewards();
    void OnOkButtonClicked();
    /// The shutters close over the raid, and the slot machine is back when they open.
    void CompleteRaid();
    void CompleteAnimation();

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
    Ref<Node> winParticles;
    Ref<Button> okButton;
    AudioClip itemSelectedAudio;
    /// Outside this node, which is hidden before they open again.
    Ref<Shutters> shutters;

    static constexpr std::size_t RewardsCount = 3;

    Action _onRaidCompleted;
    /// The furthest location, by which the scene is drawn.
    int _currentLocationId = 0;
    std::array<int, RewardsCount> _rewards{};
    std::size_t _currentReward = 0;
    int _multiplier = 0;
    int _totalWinMoney = 0;
    Tween _winMoneySequence;
    bool _raidCompletePressed = false;
    HackAttackManager::HackAttackTarget _attackTarget;
    MainUIHiding _mainUI;
};

}  // namespace hollyfen
