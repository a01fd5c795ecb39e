/*
 * Turns videos, locations, calendar days and purchases into VIP points, and points into levels.
 * Each source handler ends in AddPoints, which only raises the wallet; the wallet's update signal
 * then reaches OnWalletUpdate, which works out the level. Purchases with a reward overlay wait in
 * a list, while the saved state and the data storage keep enough to finish them after a restart.
 * Level rewards are taken in two steps: AllRewardsClaimed notes the debts and ClaimLevelReward
 * settles them one by one.
 */
#include "game/collection/vip/VipClubManager.h"

#include <algorithm>

#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/LocationSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/VipSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/server/ads/VideoAd.h"

namespace hollyfen {
namespace {

constexpr int VideosToUnlock = 30;
/// The product of a purchase that opens the club once its overlay ends.
constexpr const char* UnlockingPurchaseKey = "VipClubUnlockingPurchase";

const ClassEntry savedClasses[] = {SavedClass<VipClubSaveContainer>("Managers.VipClubSaveContainer")};

}  // namespace

// The order matters. Subscribing comes first so that points paid below reach OnWalletUpdate and
// can raise the level. Clamping comes before paying, or an old surplus in the wallet would count
// towards levels together with the interrupted purchases.
void VipClubManager::Init(const std::shared_ptr<const VipClubSaveContainer>& save) {
    if (save) {
        _state = *save;
    }
    Subscribe();
    ClampStoredPoints();
    PayInterruptedPurchases();
    FinishInterruptedUnlock();
}

// More than a query: the first call that finds a condition met raises the level to at least 1,
// marks the club available and announces it. The answer is worked out anew from the three
// conditions, not read from vipClubAvailable.
bool VipClubManager::IsUnlocked() {
    const bool byLocation = _locations->MaxLocationIndex() >= 1;
    const bool byVideos = _state.totalVideoWatched >= VideosToUnlock;
    if (!byLocation && !byVideos && !_state.inappPurchased) {
        return false;
    }
    _state.currentLevel = std::max(_state.currentLevel, 1);
    // The flag is set before the signal goes out, so a listener that calls IsUnlocked again does
    // not cause a second announcement. If both conditions hold, the location is the one announced.
    if (!std::exchange(_state.vipClubAvailable, true)) {
        // A purchase has announced itself as it arrived.
        if (byLocation) {
            Signals::Fire(VipClubUnlockedLocationSignal{});
        } else if (byVideos) {
            Signals::Fire(VipClubUnlockedVideoSignal{});
        }
    }
    return true;
}

const VipClubLevelConfig* VipClubManager::GetLevelConfig(int level) const {
    // Level 1 is entry 0, so level 0 asks for index -1 and gets null.
    return FindAt(_config.levelConfigs, level - 1);
}

int VipClubManager::GetPurchasePoints(std::string_view purchaseId) const {
    const auto* item = FindBy(_config.items, &VipClubPurchaseItemConfig::purchaseId, purchaseId);
    return item != nullptr ? item->points : 0;
}

bool VipClubManager::HasUnclaimedRewards() const {
    // At level 0 the loop does not run and the answer is false. A level counts as unclaimed until
    // it is recorded, even if its config lists no rewards.
    for (int level = 1; level <= CurrentLevel(); ++level) {
        if (!IsRewardClaimed(level)) {
            return true;
        }
    }
    return false;
}

bool VipClubManager::IsRewardClaimed(int level) const {
    return Includes(_state.claimedRewards, level);
}

void VipClubManager::AllRewardsClaimed(int level) {
    using enum VipClubLevelRewardType;
    // A repeated call must not note the same debts again.
    if (IsRewardClaimed(level)) {
        return;
    }
    _state.claimedRewards.push_back(level);
    for (const VipClubLevelRewardType type : {Money, Energy, Chest, HotPhoto}) {
        // A type the level does not offer, or cannot pay now, leaves no debt. The signal follows
        // the loop, so its listeners find the debts already noted.
        if (const auto reward = LevelReward(level, type)) {
            _owedLevelRewards[{level, type}] = OwedRewards::Note(*reward);
        }
    }
    Signals::Fire(VipClubRewardTakenSignal{level});
}

void VipClubManager::ClaimLevelReward(int level, VipClubLevelRewardType rewardType) {
    const OwedRewards::Debt debt = _owedLevelRewards[{level, rewardType}];
    if (rewardType != VipClubLevelRewardType::Chest) {
        OwedRewards::Pay(debt);
    } else if (const auto chest = LevelReward(level, rewardType); chest && OwedRewards::StrikeOff(debt)) {
        _chests->ChestRewardProvider().OpenChest(chest->id, chest->amount.ToInt32());
    }
}

std::shared_ptr<Record> VipClubManager::GetSaveContainer() {
    return std::make_shared<VipClubSaveContainer>(_state);
}

void VipClubManager::Subscribe() {
    Signals::Subscribe<InAppPurchasedSignal>(*this, &VipClubManager::OnInappPurchased);
    Signals::Subscribe<VideoAd::OnAdCompleted>(*this, &VipClubManager::OnAdCompleted);
    Signals::Subscribe<LocationCompletedSignal>(*this, &VipClubManager::OnLocationCompleted);
    Signals::Subscribe<CalendarRewardCollectedSignal>(*this, &VipClubManager::OnCalendarRewardCollected);
    Signals::Subscribe<TavelWalletUpdate>(*this, &VipClubManager::OnWalletUpdate);
    Signals::Subscribe<VipTutorialComplete>(*this, &VipClubManager::OnVipTutorialComplete);
    Signals::Subscribe<OnInappPurchaseComplete>(*this, &VipClubManager::SettlePendingPurchases);
    Signals::Subscribe<InappShopItemSelectedSignal>(*this, &VipClubManager::OnShopInappSelected);
    Signals::Subscribe<InappShopClosed>(*this, &VipClubManager::OnShopClosed);
}

/// Loading never raises the level, even after an update has lowered the thresholds.
void VipClubManager::ClampStoredPoints() {
    // If the next level needs 100 points and 130 are stored, 99 remain. At level 0 and at the top
    // level the balance is left alone.
    const VipClubLevelConfig* next = GetLevelConfig(CurrentLevel() + 1);
    if (CurrentLevel() != 0 && next != nullptr &&
        _wallet->GetCurrency(TavelCurrencyType::VipPoints) >= next->levelPoints) {
        _wallet->SetCurrency(TavelCurrencyType::VipPoints, next->levelPoints - 1);
    }
}

void VipClubManager::PayInterruptedPurchases() {
    // The saved sum is zeroed before it is credited, so it cannot be paid twice. Animation is off
    // meanwhile, which makes OnWalletUpdate fire the plain level signal; this relies on the update
    // arriving within AddPoints.
    if (const int points = std::exchange(_state.nonApliedPoints, 0); points > 0) {
        _animateNewLevel = false;
        AddPoints(points);
        _animateNewLevel = true;
    }
}

/// A purchase that was to open the club when the game closed during its overlay opens it now.
void VipClubManager::FinishInterruptedUnlock() {
    if (const auto productId = _dataStorage->TryGetData<std::string>(UnlockingPurchaseKey)) {
        _dataStorage->PutData(UnlockingPurchaseKey, nullptr);
        // If the club has opened some other way in the meantime, the leftover key is just dropped.
        if (!IsUnlocked()) {
            Settle({*productId});
        }
    }
}

void VipClubManager::OnWalletUpdate(const TavelWalletUpdate& update) {
    if (update.currencyType != TavelCurrencyType::VipPoints) {
        return;
    }
    BigInteger points = update.currentValue;
    int level = CurrentLevel();
    // Entry `level` describes the level after the current one. From level 1, with 100 and 150
    // points leading to levels 2 and 3, a balance of 270 passes both and leaves 20 towards level
    // 4.
    for (; level < LevelsTotal() && points >= _config.levelConfigs.at(level).levelPoints; ++level) {
        points -= _config.levelConfigs[level].levelPoints;
    }
    if (level == CurrentLevel()) {
        return;
    }
    // The level has to be stored before the wallet is written below. That write can bring another
    // update here, which then starts from the new level, finds the remainder too small and
    // returns.
    SetCurrentLevel(level);
    if (_animateNewLevel) {
        Signals::Fire(VipClubLevelIncreaseAnimationSignal{level});
    } else {
        Signals::Fire(VipClubLevelIncreaseSignal{level});
    }
    // At the top there is nothing left to earn, and the bar shows full.
    _wallet->SetCurrency(TavelCurrencyType::VipPoints,
                         level == LevelsTotal() ? _config.levelConfigs.back().levelPoints : points);
}

void VipClubManager::OnAdCompleted() {
    // Every video is counted, also towards opening the club. With videoWatchedCount at 5, the
    // first four pay nothing, and the fifth and each later one pay.
    if (++_state.totalVideoWatched >= _config.videoWatchedCount) {
        AddPoints(_config.videoWatchedReward);
    }
}

void VipClubManager::OnLocationCompleted() {
    // Reads the flag instead of calling IsUnlocked, so completing a location does not itself open
    // the club here. Completions before that pay nothing.
    if (_state.vipClubAvailable) {
        AddPoints(ParseExpression(_config.locationCompletedReward, _locations->CompletedLocationsCount()));
    }
}

void VipClubManager::OnCalendarRewardCollected(const CalendarRewardCollectedSignal& signal) {
    if (const auto* day = FindBy(_config.calendarRewards, &VipClubCalendarReward::day, signal.rewardId)) {
        AddPoints(day->reward);
    }
}

void VipClubManager::OnShopInappSelected(const InappShopItemSelectedSignal& signal) {
    // Remembers that a purchase has begun. If the shop closes before it arrives, OnShopClosed
    // turns this into the skip flag, and OnInappPurchased then settles without waiting.
    _shopPurchaseStarted = !signal.itemId.empty();
    _skipWaitingPurchaseComplete = false;
}

void VipClubManager::OnInappPurchased(const InAppPurchasedSignal& signal) {
    const std::string& productId = signal.product.id;
    const auto* item = FindBy(_config.items, &VipClubPurchaseItemConfig::purchaseId, productId);
    // A product not listed in the config is settled at once as well: it pays no points but still
    // opens the club.
    if (item == nullptr || item->instant || _skipWaitingPurchaseComplete) {
        Settle({productId});
    } else {
        const bool unlocked = IsUnlocked();
        if (!unlocked) {
            _dataStorage->PutData(UnlockingPurchaseKey, productId);
        }
        // A purchase made while the club is locked holds 0, since it is expected to open the club,
        // and the stored key covers a restart. Otherwise the points join the saved sum: purchases
        // of 50 and 80 hold 130 until they are settled.
        const int heldPoints = unlocked ? item->points : 0;
        _state.nonApliedPoints += heldPoints;
        _pendingPurchases.push_back({productId, heldPoints});
    }
    _shopPurchaseStarted = false;
    _skipWaitingPurchaseComplete = false;
}

void VipClubManager::SettlePendingPurchases() {
    // The list is emptied before the loop, so signals fired while settling can add purchases or
    // call this again without disturbing the iteration or settling one twice.
    for (const PendingPurchase& purchase : std::exchange(_pendingPurchases, {})) {
        Settle(purchase);
    }
}

/// The purchase that opens the club pays no points.
void VipClubManager::Settle(const PendingPurchase& purchase) {
    // Must be read before inappPurchased is set, because that flag alone makes IsUnlocked true and
    // the opening purchase would then be paid points instead of being announced.
    const bool wasUnlocked = IsUnlocked();
    _state.inappPurchased = true;
    _state.nonApliedPoints -= purchase.heldPoints;
    if (!wasUnlocked) {
        if (_dataStorage->Contains(UnlockingPurchaseKey)) {
            _dataStorage->PutData(UnlockingPurchaseKey, nullptr);
        }
        Signals::Fire(VipClubUnlockedPurchaseSignal{purchase.productId});
    } else if (const int points = GetPurchasePoints(purchase.productId); points != 0) {
        AddPoints(points);
    }
}

void VipClubManager::AddPoints(const BigInteger& points) {
    _wallet->Increase(TavelCurrencyType::VipPoints, points);
}

// Gives what a level pays for one type, or nothing if the level or type is not configured, the
// chest's card collection is locked, or there is no photo for the level.
std::optional<OwedReward> VipClubManager::LevelReward(int level, VipClubLevelRewardType type) const {
    const VipClubLevelConfig* config = GetLevelConfig(level);
    const auto* reward =
        config != nullptr ? FindBy(config->levelRewards, &VipClubLevelReward::rewardType, type) : nullptr;
    if (reward == nullptr) {
        return std::nullopt;
    }
    switch (type) {
        case VipClubLevelRewardType::Money:
            return OwedReward::Currency(TavelCurrencyType::Money, reward->rewardAmount);
        case VipClubLevelRewardType::Energy:
            return OwedReward::Currency(TavelCurrencyType::Energy, reward->rewardAmount);
        case VipClubLevelRewardType::Chest:
            if (_collection->AnySetUnlocked()) {
                return OwedReward::Chest(reward->additionalRewardType, reward->rewardAmount);
            }
            break;
        case VipClubLevelRewardType::HotPhoto:
            // The photo is chosen by level; the configured amount plays no part.
            if (const auto photoId = _photos->VipPhotoId(level)) {
                return OwedReward::Photo(*photoId);
            }
            break;
    }
    return std::nullopt;
}

void VipClubSaveContainer::Describe(Fields& fields) {
    fields("currentLevel", currentLevel);
    fields("totalVideoWatched", totalVideoWatched);
    fields("inappPurchased", inappPurchased);
    fields("claimedRewards", claimedRewards);
    fields("tutorialComplete", tutorialComplete);
    fields("vipClubAvailable", vipClubAvailable);
    // Only the sum of the held points is saved, not the list of pending purchases, so a restart
    // pays them together.
    fields("nonApliedPoints", nonApliedPoints);
}

}  // namespace hollyfen
