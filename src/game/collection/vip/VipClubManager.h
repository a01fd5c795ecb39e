#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/collection/vip/VipClubConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class CardCollectionManager;
class ChestRewardManager;
class DataStorage;
class LocationsProgress;
class PhotoProgress;
class TavelWallet;
struct CalendarRewardCollectedSignal;
struct InappShopItemSelectedSignal;
struct InAppPurchasedSignal;
struct TavelWalletUpdate;

struct VipClubSaveContainer final : Record {
    void Describe(Fields& fields) override;

    int currentLevel = 0;
    int totalVideoWatched = 0;
    bool inappPurchased = false;
    std::vector<int> claimedRewards;
    bool tutorialComplete = false;
    bool vipClubAvailable = false;
    /// The points of purchases whose reward overlay has not ended yet.
    int nonApliedPoints = 0;
};

/// The VIP club: when it opens, how points become levels, and each level's one-time rewards. The wallet's `VipPoints`
/// are the progress within the current level.
class VipClubManager final : public VipProgress, public ISaveable {
public:
    explicit VipClubManager(VipClubConfig config) : _config(std::move(config)) {}

    /// Starts the club once the wallet is loaded. `save` is null in a new game.
    void Init(const std::shared_ptr<const VipClubSaveContainer>& save);

    bool IsUnlocked() override;
    int CurrentLevel() const override { return _state.currentLevel; }
    void SetCurrentLevel(int level) { _state.currentLevel = level; }
    bool TutorialComplete() const { return _state.tutorialComplete; }
    void SetTutorialComplete(bool value) { _state.tutorialComplete = value; }

    int LevelsTotal() const { return static_cast<int>(_config.levelConfigs.size()); }
    /// Levels count from 1; null for any other.
    const VipClubLevelConfig* GetLevelConfig(int level) const;
    const VipClubLevelConfig* GetCurrentLevelConfig() const { return GetLevelConfig(CurrentLevel()); }
    int GetPurchasePoints(std::string_view purchaseId) const override;

    bool HasUnclaimedRewards() const;
    bool IsRewardClaimed(int level) const;
    /// Records a level as claimed. Its rewards are owed from here until `ClaimLevelReward` has paid each.
    void AllRewardsClaimed(int level);
    /// Pays one reward of a claimed level, once. A chest is forfeited while the card collection is locked.
    void ClaimLevelReward(int level, VipClubLevelRewardType rewardType);

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    /// A purchase whose points wait for its reward overlay.
    struct PendingPurchase {
        std::string productId;
        /// What it has added to `nonApliedPoints`.
        int heldPoints = 0;
    };

    void Subscribe();
    void ClampStoredPoints();
    void PayInterruptedPurchases();

    void OnWalletUpdate(const TavelWalletUpdate& update);
    void OnAdCompleted();
    void OnLocationCompleted();
    void OnCalendarRewardCollected(const CalendarRewardCollectedSignal& signal);
    void OnVipTutorialComplete() { SetTutorialComplete(true); }
    void OnShopInappSelected(const InappShopItemSelectedSignal& signal);
    void OnShopClosed() { _skipWaitingPurchaseComplete = _shopPurchaseStarted; }
    void OnInappPurchased(const InAppPurchasedSignal& signal);
    void FinishInterruptedUnlock();
    void SettlePendingPurchases();
    void Settle(const PendingPurchase& purchase);

    void AddPoints(const BigInteger& points);
    std::optional<OwedReward> LevelReward(int level, VipClubLevelRewardType type) const;

    VipClubConfig _config;
    VipClubSaveContainer _state;
    std::vector<PendingPurchase> _pendingPurchases;
    std::map<std::pair<int, VipClubLevelRewardType>, OwedRewards::Debt> _owedLevelRewards;
    bool _animateNewLevel = true;
    bool _shopPurchaseStarted = false;
    /// The shop closed during a purchase, so no overlay will show it.
    bool _skipWaitingPurchaseComplete = false;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<CardCollectionManager> _collection;
    GameManagerReference<ChestRewardManager> _chests;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<PhotoProgress> _photos;
};

}  // namespace hollyfen
