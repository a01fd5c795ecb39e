#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/competition/raid/PresetOpponents.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/competition/raid/ui/RaidSteps.h"

namespace hollyfen {

class Image;
class Label;
class RaidItem;
class RaidLocation;
class RaidWinPanel;
class Shutters;

/// The raid on a preset opponent, which takes the slot machine's place while it plays: three picks, then the payout.
class RaidController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a raid scene it pays nothing, and hands the screen back at once.
    Task<> StartRaid(int multiplier, Action onRaidCompleted, bool halloween,
                     std::function<void(bool rewarded)> halloweenRaidCompleted);

private:
    struct PlayerNameAlias {
        void Describe(Fields& fields);

        PlayerType playerType = PlayerType::Male;
        /// Gives a translation key for the opponent's id.
        std::string alias;
    };

    void OnCreated() override;
    void OnLateUpdate() override;

    void FillInterface(const RaidRoll& roll, int multiplier, bool halloween) const;
    void ShowOpponent(const PlayerData& opponent) const;
    Task<> Uncover(RaidItem& spot, RaidReward prize);
    Tween ShowNoMoney();
    Tween FlyMoney(const BigInteger& amount);

    Ref<Node> canvas;
    Ref<Node> sceneParent;
    std::vector<Ref<Image>> moveIcons;
    Sprite defaultImage;
    Sprite halloweenImage;
    Ref<Node> rewardsPanel;
    Sprite defaultAvatar;
    SpriteAtlas opponentsAvatars;
    Ref<Label> titleText;
    std::string titleTextAlias;
    std::vector<PlayerNameAlias> nameAliases;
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
