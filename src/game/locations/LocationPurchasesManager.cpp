/*
 * Turns an upgrade request into a purchase: it prices the girl's next stage, checks the wallet,
 * takes the coins, announces the stage and counts it in the saved data. The count in _data doubles
 * as the index of the next stage, so prices and stage lookups depend on it and it moves only after
 * the stage has been looked up. Counting also remembers the girl, and each finished dialog opens
 * the girls' file for her until that note is cleared.
 */
#include "game/locations/LocationPurchasesManager.h"

#include <utility>

#include "game/common/SeasonalPacks.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/framework/DataStorage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PricesProvider.h"

namespace hollyfen {
namespace {

using Girl = LocationsPurchasesConfig::Girl;

LocationStageRewardsConfig ReadStageRewards() {
    const auto& configs = GetManager<ConfigManager>();
    return configs.TryGetConfig<LocationStageRewardsConfig>("LocationStageRewardsConfig")
        .value_or(LocationStageRewardsConfig());
}

}  // namespace

// Null data is replaced by a fresh object, so later uses of _data need no null check. The body
// reads _config because the parameter has been moved from by then.
LocationPurchasesManager::LocationPurchasesManager(LocationsPurchasesConfig config,
                                                   std::shared_ptr<LocationsPurchasesData> data)
    : _config(std::move(config)),
      _data(data ? std::move(data) : std::make_shared<LocationsPurchasesData>()),
      _stageRewards(ReadStageRewards()) {
    _data->UpdateData(_config);
    Signals::Subscribe<UpgradeLocationStagesSignal>(*this, &LocationPurchasesManager::OnStageUpgraded);
    Signals::Subscribe<DialogFinishedSignal>(*this, &LocationPurchasesManager::OnDialogFinishedSignal);
}

// Locations are found by position, girls by id. The static empty list gives the returned reference
// something to refer to when nothing is found.
const std::vector<Girl>& LocationPurchasesManager::GetGirls(int locationId) const {
    static const std::vector<Girl> None;
    const auto* location = FindAt(_config.locations, locationId);
    return location != nullptr ? location->girls : None;
}

const std::vector<StageType>& LocationPurchasesManager::GetStages(int locationId, int girlId) const {
    static const std::vector<StageType> None;
    const Girl* girl = FindBy(GetGirls(locationId), &Girl::id, girlId);
    return girl != nullptr ? girl->stages : None;
}

BigInteger LocationPurchasesManager::GetPrice(int locationId, int girlId) const {
    // Turns the girl's id into her place within the location, which holds while ids run on from 1
    // and locations have equally many girls. With three girls each, girl 8 of location 2 gives 8 -
    // 2 * 3 - 1 = 1, the second place.
    const int position = girlId - locationId * static_cast<int>(GetGirls(locationId).size()) - 1;
    const int stageIndex = GetCurrentStageIndex(locationId, girlId);
    return stageIndex < 0 ? -1 : _pricesProvider->Evaluate(position, stageIndex, locationId + 1);
}

bool LocationPurchasesManager::IsPriceReady(int locationId, int girlId) const {
    const int position = girlId - locationId * static_cast<int>(GetGirls(locationId).size()) - 1;
    const int stageIndex = GetCurrentStageIndex(locationId, girlId);
    // A girl without a price and an absent provider both count as ready; otherwise
    // PrepareNextPrice would keep coming back to her, or call GetPrice with no provider to ask.
    return stageIndex < 0 || !_pricesProvider || _pricesProvider->IsEvaluated(position, stageIndex, locationId + 1);
}

bool LocationPurchasesManager::PrepareNextPrice(int locationId) const {
    for (const Girl& girl : GetGirls(locationId)) {
        if (!IsPriceReady(locationId, girl.id)) {
            // The result is dropped, since the call is made for the provider to evaluate the
            // price. Returning here limits each call to one girl.
            GetPrice(locationId, girl.id);
            return true;
        }
    }
    return false;
}

void LocationPurchasesManager::OpenGirlInfo(int girlId) const {
    _windows->Open(WindowsList::GirlsFileWindow, {girlId, true});
}

void LocationPurchasesManager::CompleteLocation(int locationId) {
    for (const Girl& girl : GetGirls(locationId)) {
        for (std::size_t bought = 0; bought < girl.stages.size(); ++bought) {
            // Read before CountStage moves the index. With five stages and two bought, three
            // passes announce stages 2, 3 and 4, and the last two find none to announce.
            const StageType* stage = FindAt(girl.stages, GetCurrentStageIndex(locationId, girl.id));
            CountStage(locationId, girl.id);
            if (stage != nullptr) {
                Signals::Fire(LocationStagePurchasedSignal{.stage = *stage, .girlId = girl.id, .silent = true});
            }
        }
    }
}

void LocationPurchasesManager::UnsubscribeSignals() const {
    Signals::Unsubscribe<UpgradeLocationStagesSignal>(*this);
    Signals::Unsubscribe<DialogFinishedSignal>(*this);
}

void LocationPurchasesManager::OnStageUpgraded(const UpgradeLocationStagesSignal& signal) {
    const auto [locationId, girlId] = signal;
    const BigInteger price = GetPrice(locationId, girlId);
    const std::vector<StageType>& stages = GetStages(locationId, girlId);
    if (price < 0 || stages.empty()) {
        return;
    }
    // At a price of 500 with 350 coins, the missing 150 is offered and nothing is charged or
    // counted.
    if (const BigInteger missing = price - _wallet->GetCurrency(TavelCurrencyType::Money); missing > 0) {
        OfferCoins(missing);
        return;
    }
    _wallet->Decrease(TavelCurrencyType::Money, price);
    const StageType* stage = FindAt(stages, GetCurrentStageIndex(locationId, girlId));
    // An index past the list falls back to the last stage; back() is valid because an empty list
    // has returned above.
    Signals::Fire(LocationStagePurchasedSignal{.stage = stage != nullptr ? *stage : stages.back(), .girlId = girlId});
    CountStage(locationId, girlId);
}

void LocationPurchasesManager::OnDialogFinishedSignal() const {
    if (_girlNewStageReached) {
        OpenGirlInfo(*_girlNewStageReached);
    }
}

void LocationPurchasesManager::OfferCoins(const BigInteger& missing) const {
    if (!SeasonalPacks::TryOffer(SeasonalPacks::Shortfall::Coins)) {
        _windows->Open(WindowsList::OutOfMoneyWindow, {missing});
    }
}

std::string LocationPurchasesManager::CardGameGirlKey(int locationId, int girlId) {
    return fmt::format("CardGameGirlKey{}{}", locationId, girlId);
}

std::string LocationPurchasesManager::DiceGamesPurchasedKey(int locationId) {
    return fmt::format("DiceGamesPurchasedKey{}", locationId);
}

void LocationPurchasesManager::NoteCardGameBought(int locationId, int girlId) const {
    _dataStorage->PutData(CardGameGirlKey(locationId, girlId), girlId);
    // LocationsController::IsCardGameOpened reads this key and tests for more than 0, so a
    // repeated purchase changes nothing here.
    _dataStorage->PutData(fmt::format("{}{}", LocationsController::CardGamePurchasedKey, locationId), 1);
}

void LocationPurchasesManager::NoteDiceGameBought(int locationId) const {
    _dataStorage->PutData(DiceGamesPurchasedKey(locationId), DiceGamesBought(locationId) + 1);
}

int LocationPurchasesManager::DiceGamesBought(int locationId) const {
    return _dataStorage->TryGetData(DiceGamesPurchasedKey(locationId), 0);
}

void LocationPurchasesManager::CountStage(int locationId, int girlId) {
    // A refused step leaves the save, the remembered girl and the interface lock as they were.
    if (!_data->IncreaseSteps(locationId, girlId)) {
        return;
    }
    _dataStorage->PutData(LocationsPurchasesData::StorageKey, _data);
    _girlNewStageReached = girlId;
    // Whatever presents the stage lifts this lock when it ends.
    Signals::Fire(BlockMainUISignal{true});
}

}  // namespace hollyfen
