#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/draw/SpriteAtlas.h"
#include "game/competition/raid/PresetOpponents.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/competition/raid/ui/RaidScreen.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class RaidItem;

/// The raid on a preset opponent, which takes the slot machine's place while it plays: three picks, then the payout.
class RaidController final : public RaidScreen {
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

    void NotePayoutOwed();
    void FillInterface(bool halloween) const;
    void ShowOpponent(const PlayerData& opponent) const;
    /// A touch on a spot: the next prize shows there, unless a prize's window is still open or all are found.
    void RaidItemSelected(const Weak<RaidItem>& spot);
    Task<> OpenChestWindow(Task<> search, int chestId);
    Task<> OpenCostumeWindow();
    /// The win panel: the total, the bet's badge that multiplies it, and the payout.
    Task<> PayOut() override;
    void OnHandedBack() override;
    Tween ShowNoMoney();
    Tween FlyMoney(const BigInteger& amount);

    Sprite defaultImage;
    Sprite halloweenImage;
    SpriteAtlas opponentsAvatars;
    std::vector<PlayerNameAlias> nameAliases;

    std::span<const PlayerData> _playerDatas;
    std::function<void(bool rewarded)> _halloweenRaidCompleted;
    std::vector<RaidReward> _rewards;
    /// The opponent's money, from which the prizes were drawn.
    int _maxReward = 0;
    PlayerData _opponentsData;
    /// The money found so far; once the badge has multiplied it, the payout.
    BigInteger _totalWinMoney;
    /// The coins that the win panel credits, owed from the roll on.
    BigInteger _payout;
    OwedRewards::Debt _owedPayout{};
    /// A prize's window is open, and the next pick waits for it.
    bool _animationActive = false;
    bool _halloweenReward = false;
};

}  // namespace hollyfen
