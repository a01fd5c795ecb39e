/*
 * Runs one chain of timed offers for each type: a tick every second starts an offer, moves on
 * after a buy-out or puts the chain to rest. The ends of offers and rests are dates in the data
 * storage, while chain positions and bought ids go through the save container. Both chains share
 * one list of bought ids, told apart by each offer's packNamePrefix. A purchase is credited by
 * GrantItem while its offer is active and by PayEndedItem afterwards. The offer lists must be
 * filled before a chain is restored, because the active offer is a pointer into them.
 */
#include "game/shop/InteractableOffersManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/format/FormatExtensions.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<InteractableOffersManager::SaveContainer>("Managers.InteractableOffersManager+SaveContainer"),
};

constexpr int LocationProgressToUnlockOffers = 4;
constexpr int BonusPercent = 5;
constexpr TimeSpan CooldownHours = 4h;
constexpr TimeSpan OfferActiveDays = std::chrono::days(1);

// The order in which a tick visits the chains. Each value is also the index ChainOf uses in the
// two-element array, so a further type needs a larger array or at() throws.
constexpr std::array Types{InteractableOfferType::Location, InteractableOfferType::SecretRoom};

std::string CooldownKey(InteractableOfferType type) {
    return "CooldownKeyPrefix" + EnumName(type);
}

// Matches the whole id, and returns a pointer into the offer itself, valid only as long as the
// offer's lists stay unchanged.
const ButtonConfig* FindItem(const InteractableOffer& offer, std::string_view productId) {
    for (const InteractableGirlConfig& girl : offer.girlsConfigs) {
        const auto item = std::ranges::find(girl.buttonsConfig, productId, &ButtonConfig::productId);
        if (item != girl.buttonsConfig.end()) {
            return &*item;
        }
    }
    return nullptr;
}

// The predicate holds the offer by reference, so it must not outlive it. It looks for the prefix
// anywhere in the id, not just at its start.
auto IsItemOf(const InteractableOffer& offer) {
    return [&offer](const std::string& productId) { return Contains(productId, offer.packNamePrefix); };
}

}  // namespace

void InteractableOffersManager::SaveContainer::Describe(Fields& fields) {
    fields("lastLocationActiveOfferName", lastLocationActiveOfferName);
    fields("lastSecretRoomActiveOfferName", lastSecretRoomActiveOfferName);
    fields("purchasedItemIds", purchasedItemIds);
    fields("useFastTimers", useFastTimers);
    fields("locationOfferIndex", locationOfferIndex);
    fields("secretRoomOfferIndex", secretRoomOfferIndex);
}

InteractableOffersManager::InteractableOffersManager(const std::shared_ptr<SaveContainer>& save,
                                                     std::optional<InteractableOffersConfig> config) {
    if (config) {
        ChainOf(Type::Location).offers = std::move(config->locationInteractableOffers);
        ChainOf(Type::SecretRoom).offers = std::move(config->secretRoomInteractableOffers);
    }
    // The timer switch has to be set before the chains are restored: a restore may call
    // ResetOffer, which picks the length of the rest by it. The fast lengths themselves are not
    // saved and start again at 5 seconds.
    if (save) {
        _purchasedIds = save->purchasedItemIds;
        _useFastTimers = save->useFastTimers;
        RestoreChain(Type::Location, save->lastLocationActiveOfferName, save->locationOfferIndex);
        RestoreChain(Type::SecretRoom, save->lastSecretRoomActiveOfferName, save->secretRoomOfferIndex);
    }
    CallRepeatedly(*this, 1s, 1s, [this] { UpdateOffers(); });
    // A paid item whose purchase completes with its window gone, as when the game was closed at the till.
    for (const Chain& chain : _chains) {
        // Covers every configured offer rather than just the active ones, since which offer is
        // active is only known when the purchase completes. The callback therefore tests the id at
        // that moment and keeps its own copy of it.
        for (const InteractableOffer& offer : chain.offers) {
            for (const InteractableGirlConfig& girl : offer.girlsConfigs) {
                for (const ButtonConfig& item : girl.buttonsConfig) {
                    if (!item.isFree) {
                        Store::Current().FallbackGrants(item.productId).Add(*this, [this, id = item.productId] {
                            if (IsActiveItem(id)) {
                                GrantItem(id);
                            } else {
                                PayEndedItem(id);
                            }
                            CallAfter(*this, 0s, [] { Signals::Fire<OnInappPurchaseComplete>(); });
                        });
                    }
                }
            }
        }
    }
}

// Finds the active offer again by its saved name. Without a name, or during a rest, the chain
// stays without an active offer. A name that is no longer configured, or whose time ran out while
// the game was closed, starts a full rest from now. An offer bought out with time left becomes
// active again, and the next tick moves past it.
void InteractableOffersManager::RestoreChain(Type type, const std::optional<std::string>& lastName, int index) {
    Chain& chain = ChainOf(type);
    chain.lastName = lastName;
    chain.index = index;
    if (!lastName || IsCooldownActive(type)) {
        return;
    }
    const auto offer = std::ranges::find(chain.offers, *lastName, &InteractableOffer::offerName);
    if (offer == chain.offers.end() || IsOfferTimerExpired(type)) {
        ResetOffer(type);
    } else {
        chain.active = &*offer;
    }
}

// The secret room needs both tutorial events. The location chain opens at any location after the
// first, or within the first at a total progress of 4. A locked chain is not ticked at all, so its
// offer is neither replaced nor reset.
bool InteractableOffersManager::IsUnlockConditionMet(Type type) const {
    if (type == Type::SecretRoom) {
        return _tutorial->WasEventCompleted("SecretRoomRework") && _tutorial->WasEventCompleted("TeachersDay");
    }
    return _locations->CurrentLocationIndex() > 0 || _locations->GetTotalProgress() >= LocationProgressToUnlockOffers;
}

// Stricter than GetActiveOfferByType, which still returns an offer that is bought out or out of
// time until a tick replaces or resets it.
bool InteractableOffersManager::HasActiveOffer(Type type) const {
    return GetActiveOfferByType(type) != nullptr && !IsAllItemsPurchased(type) && !IsOfferTimerExpired(type);
}

// Counts the bought ids that contain the offer's prefix: with packItemsAmount 4, three such ids
// give false and the fourth gives true. False without an active offer.
bool InteractableOffersManager::IsAllItemsPurchased(Type type) const {
    const InteractableOffer* offer = GetActiveOfferByType(type);
    return offer != nullptr && std::ranges::count_if(_purchasedIds, IsItemOf(*offer)) >= offer->packItemsAmount;
}

// The end is read before the clock. A chain without a name has the present moment as its end, so
// it counts as expired.
bool InteractableOffersManager::IsOfferTimerExpired(Type type) const {
    const DateTime end = GetCurrentOfferEndDate(type);
    return end <= Clock::Now();
}

// One reading of the clock serves as both default and limit, so a key that was never stored gives
// now > now, which is false: no rest.
bool InteractableOffersManager::IsCooldownActive(Type type) const {
    const DateTime now = Clock::Now();
    return _dataStorage->TryGetData(CooldownKey(type), now) > now;
}

DateTime InteractableOffersManager::GetCurrentOfferEndDate(Type type) const {
    const auto& name = GetLastActiveOfferNameByType(type);
    return name ? _dataStorage->TryGetData(*name, Clock::Now()) : Clock::Now();
}

// Held at zero, because the end can pass before a tick resets the offer, or while the window keeps
// the ticks from doing so.
std::string InteractableOffersManager::GetOfferTimeLeft(Type type) const {
    return FormatFull(std::max(GetCurrentOfferEndDate(type) - Clock::Now(), TimeSpan::Zero()));
}

// A negative index turns into a huge unsigned number, so the single comparison with the size
// rejects it as well.
const InteractableGirlConfig* InteractableOffersManager::GetGirlConfig(Type type, int index) const {
    const InteractableOffer* offer = GetActiveOfferByType(type);
    const auto girl = static_cast<std::size_t>(index);
    return offer != nullptr && girl < offer->girlsConfigs.size() ? &offer->girlsConfigs[girl] : nullptr;
}

bool InteractableOffersManager::IsItemPurchased(std::string_view productId) const {
    return std::ranges::find(_purchasedIds, productId) != _purchasedIds.end();
}

std::vector<Reward> InteractableOffersManager::GetRewardsByProductId(std::string_view productId) const {
    for (const Chain& chain : _chains) {
        if (const ButtonConfig* item = chain.active != nullptr ? FindItem(*chain.active, productId) : nullptr) {
            return item->rewards;
        }
    }
    return {};
}

std::vector<Reward> InteractableOffersManager::CalculateRewardMultiplier(std::string_view productId) const {
    return WithLocationBonus(GetRewardsByProductId(productId), productId);
}

// Adds 5 percent for each location index and drops the fraction. At index 3 that is 15 percent:
// 250 gives 250 / 100 * 15 = 37.5 on top, 287.5 in all, paid as 287. Index 0 adds nothing. The
// bonus applies to the amount of every reward, whatever its type, and a zero anywhere in the id
// turns it off, so an id ending in 10 gets none.
std::vector<Reward> InteractableOffersManager::WithLocationBonus(std::vector<Reward> rewards,
                                                                 std::string_view productId) const {
    if (Contains(productId, '0')) {
        return rewards;
    }
    const auto percent = static_cast<float>(_locations->MaxLocationIndex() * BonusPercent);
    for (Reward& reward : rewards) {
        const auto amount = static_cast<float>(reward.amount);
        const float bonus = amount / 100 * percent;
        reward.amount = static_cast<int>(bonus + amount);
    }
    return rewards;
}

// Refusing duplicates keeps the count in IsAllItemsPurchased right: an item entered twice would
// otherwise stand in for one not yet bought.
void InteractableOffersManager::AddPurchasedItemId(std::string productId) {
    if (IsItemPurchased(productId)) {
        Log::Warning("Purchase items list already contains productId = '{}'", productId);
        return;
    }
    _purchasedIds.push_back(std::move(productId));
}

std::vector<Reward> InteractableOffersManager::GrantItem(const std::string& productId) {
    const std::vector<Reward> rewards = CalculateRewardMultiplier(productId);
    const auto type = std::ranges::find_if(Types, [this, &productId](Type each) {
        const InteractableOffer* offer = GetActiveOfferByType(each);
        return offer != nullptr && FindItem(*offer, productId) != nullptr;
    });
    // Leaves before the wallet is touched, so a repeated call for the same item credits nothing.
    if (type == Types.end() || IsItemPurchased(productId)) {
        return {};
    }
    auto& wallet = GetManager<TavelWallet>();
    for (const Reward& reward : rewards) {
        if (reward.type == RewardType::Money || reward.type == RewardType::Energy) {
            wallet.Increase(reward.type == RewardType::Money ? TavelCurrencyType::Money : TavelCurrencyType::Energy,
                            reward.amount);
        }
    }
    // The id must be recorded before the check for a buy-out, or the last item would not count and
    // the photo would not be granted. The save is asked for last, once coins, id and photo are
    // dealt with.
    AddPurchasedItemId(productId);
    if (IsAllItemsPurchased(*type)) {
        OnAllOffersPurchased(*type);
    }
    Signals::Fire<SaveGameSignal>();
    return rewards;
}

bool InteractableOffersManager::IsActiveItem(std::string_view productId) const {
    return std::ranges::any_of(_chains, [productId](const Chain& chain) {
        return chain.active != nullptr && FindItem(*chain.active, productId) != nullptr;
    });
}

// Searches all configured offers and pays the first that has the item, with the same location
// bonus as GrantItem. The list of bought ids and the photo are left alone, so this payment does
// not count towards a buy-out. An unknown id is logged and pays nothing.
void InteractableOffersManager::PayEndedItem(const std::string& productId) {
    for (const Chain& chain : _chains) {
        for (const InteractableOffer& offer : chain.offers) {
            const ButtonConfig* item = FindItem(offer, productId);
            if (item == nullptr) {
                continue;
            }
            auto& wallet = GetManager<TavelWallet>();
            for (const Reward& reward : WithLocationBonus(item->rewards, productId)) {
                if (reward.type == RewardType::Money || reward.type == RewardType::Energy) {
                    wallet.Increase(
                        reward.type == RewardType::Money ? TavelCurrencyType::Money : TavelCurrencyType::Energy,
                        reward.amount);
                }
            }
            Log::Info("[InteractableOffersManager] {} of the ended offer {} is paid", productId, offer.offerName);
            Signals::Fire<SaveGameSignal>();
            return;
        }
    }
    Log::Error("[InteractableOffersManager] No offer sells {}", productId);
}

void InteractableOffersManager::OnAllOffersPurchased(Type type) const {
    if (const InteractableOffer* offer = GetActiveOfferByType(type)) {
        _photos->GrantPhoto(offer->photoId);
    }
}

void InteractableOffersManager::UpdateOffers() {
    for (const Type type : Types) {
        // An empty list has to be skipped here, since StartNewOffer would throw on index 0. While
        // updates are held, expired offers are not reset either.
        if (_canUpdateOffers && !GetOffersListByType(type).empty() && IsUnlockConditionMet(type)) {
            TryStartNewOffer(type);
        }
    }
}

// Reached when the chain neither rests nor has an offer to sell. No name means a fresh chain or
// one whose rest is over, which starts at offer 0. A bought-out offer 0 is followed by offer 1
// without a rest. Time run out, or a buy-out with no next offer, leads to a rest, after which a
// later tick finds no name and starts at 0 again.
void InteractableOffersManager::TryStartNewOffer(Type type) {
    if (IsCooldownActive(type) || HasActiveOffer(type)) {
        return;
    }
    if (!GetLastActiveOfferNameByType(type)) {
        StartNewOffer(type, 0);
    } else if (IsAllItemsPurchased(type) && HasNextOffer(type)) {
        StartNewOffer(type, GetCurrentOfferIndex(type) + 1);
    } else {
        ResetOffer(type);
    }
}

// The next offer must exist and the player must have reached the location of the same index: offer
// 2 needs a highest location index of at least 2. This holds for both chains.
bool InteractableOffersManager::HasNextOffer(Type type) const {
    const int next = GetCurrentOfferIndex(type) + 1;
    return next < std::ssize(GetOffersListByType(type)) && _locations->MaxLocationIndex() >= next;
}

void InteractableOffersManager::StartNewOffer(Type type, int index) {
    Chain& chain = ChainOf(type);
    const InteractableOffer& offer = chain.offers.at(static_cast<std::size_t>(index));
    chain.active = &offer;
    chain.index = index;
    chain.lastName = offer.offerName;
    StartOfferTimer(offer);
    // Forgets earlier purchases of this offer's items. When the chain comes round again they would
    // otherwise make it count as bought out at once.
    std::erase_if(_purchasedIds, IsItemOf(offer));
}

// Stores a date rather than a remaining time, so the offer also runs down while the game is
// closed.
void InteractableOffersManager::StartOfferTimer(const InteractableOffer& offer) const {
    _dataStorage->PutData(offer.offerName, Clock::Now() + (_useFastTimers ? _fastOfferTime : OfferActiveDays));
}

// Clearing the name is what sends the chain back to its first offer. The index and the bought ids
// keep their old values until StartNewOffer replaces or erases them.
void InteractableOffersManager::ResetOffer(Type type) {
    StartCooldown(type);
    ChainOf(type).active = nullptr;
    ChainOf(type).lastName.reset();
}

void InteractableOffersManager::StartCooldown(Type type) const {
    _dataStorage->PutData(CooldownKey(type), Clock::Now() + (_useFastTimers ? _fastCooldown : CooldownHours));
}

void InteractableOffersManager::ActivateFastTimers(int offerTimerSeconds, int offerCooldownSeconds) {
    _fastOfferTime = std::chrono::seconds(offerTimerSeconds);
    _fastCooldown = std::chrono::seconds(offerCooldownSeconds);
    // New lengths are taken on every call, but timers restart only when the fast mode was off
    // before. Later calls take effect from the next start of an offer or rest.
    if (std::exchange(_useFastTimers, true)) {
        return;
    }
    for (const Type type : Types) {
        if (const InteractableOffer* offer = GetActiveOfferByType(type)) {
            StartOfferTimer(*offer);
        } else {
            StartCooldown(type);
        }
    }
}

// Builds ids from the prefix and a number counted from 0: a pack of 4 gets numbers 0, 1 and 2,
// leaving one item to buy. The buy-out count goes by prefix alone, so these need not be configured
// ids.
void InteractableOffersManager::PurchaseAllExceptLastOffer() {
    _purchasedIds.clear();
    for (const Chain& chain : _chains) {
        for (int item = 0; chain.active != nullptr && item < chain.active->packItemsAmount - 1; ++item) {
            AddPurchasedItemId(chain.active->packNamePrefix + std::to_string(item));
        }
    }
}

void InteractableOffersManager::ResetPurchasedPhoto() const {
    for (const Chain& chain : _chains) {
        if (chain.active != nullptr) {
            _photos->RevokePhoto(chain.active->photoId);
        }
    }
}

// Holds no dates: the ends of offers and rests are already in the data storage. The active offer
// is saved by name, since its pointer means nothing after a restart.
std::shared_ptr<Record> InteractableOffersManager::GetSaveContainer() {
    auto save = std::make_shared<SaveContainer>();
    save->lastLocationActiveOfferName = GetLastActiveOfferNameByType(Type::Location);
    save->lastSecretRoomActiveOfferName = GetLastActiveOfferNameByType(Type::SecretRoom);
    save->purchasedItemIds = _purchasedIds;
    save->useFastTimers = _useFastTimers;
    save->locationOfferIndex = GetCurrentOfferIndex(Type::Location);
    save->secretRoomOfferIndex = GetCurrentOfferIndex(Type::SecretRoom);
    return save;
}

}  // namespace hollyfen
