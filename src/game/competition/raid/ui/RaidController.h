#pragma once

#include <functional>
#include <span>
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
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class Button;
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

    void NotePayoutOwed();
    void FillInterface(bool halloween) const;
    void ShowOpponent(const PlayerData& opponent) const;
    /// A touch on a spot: the next prize shows there, unless a prize's window is still open or all are found.
    void RaidItemSelected(const Weak<RaidItem>& spot);
    Task<> OpenChestWindow(Task<> search, int chestId);
    Task<> OpenCostumeWindow();
    /// After the last prize, and once its amount has landed, the win panel.
    Task<> CheckRaidComplete();
    /// The win panel: the total, the bet's badge that multiplies it, and the payout.
    Task<> GetRewards();
    void OnOkButtonClicked();
    /// The shutters close over the raid, and the slot machine is back when they open.
    void CompleteRaid();
    void CompleteAnimation();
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
    Ref<Node> winParticles;
    Ref<Button> okButton;
    AudioClip itemSelectedAudio;
    /// Outside this node, which is hidden before they open again.
    Ref<Shutters> shutters;

    std::span<const PlayerData> _playerDatas;
    Action _onRaidCompleted;
    std::function<void(bool rewarded)> _halloweenRaidCompleted;
    std::vector<RaidReward> _rewards;
    /// The opponent's money, from which the prizes were drawn.
    int _maxReward = 0;
    std::size_t _currentReward = 0;
    int _multiplier = 0;
    PlayerData _opponentsData;
    /// The money found so far; once the badge has multiplied it, the payout.
    BigInteger _totalWinMoney;
    /// The coins that the win panel credits, owed from the roll on.
    BigInteger _payout;
    OwedRewards::Debt _owedPayout{};
    Tween _winMoneySequence;
    bool _raidCompletePressed = false;
    /// A prize's window is open, and the next pick waits for it.
    bool _animationActive = false;
    bool _halloweenReward = false;
    MainUIHiding _mainUI;
};

}  // namespace hollyfen
