#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/math/BigInteger.h"
#include "game/common/LocationSignals.h"
#include "game/common/LocationsPurchasesConfig.h"
#include "game/common/LocationsPurchasesData.h"
#include "game/framework/GameManagerReference.h"
#include "game/locations/LocationStageRewardsConfig.h"

namespace hollyfen {

class DataStorage;
class IWindowManager;
class PricesProvider;
class TavelWallet;

/// Sells the girls' stages: takes the coins on `UpgradeLocationStagesSignal`, counts the stage and announces it.
class LocationPurchasesManager final : public IGameManager {
public:
    /// `data` is the object under `LocationsPurchasesData::StorageKey`, or null in a new game.
    LocationPurchasesManager(LocationsPurchasesConfig config, std::shared_ptr<LocationsPurchasesData> data);

    // These two are empty for a location or a girl that is not configured.
    const std::vector<LocationsPurchasesConfig::Girl>& GetGirls(int locationId) const;
    const std::vector<StageType>& GetStages(int locationId, int girlId) const;

    /// The number of stages bought.
    int GetCurrentStageIndex(int locationId, int girlId) const { return _data->GetStageIndex(locationId, girlId); }
    /// The coins for her next stage; negative when she has no price.
    BigInteger GetPrice(int locationId, int girlId) const;
    /// Whether her next price is worked out already.
    bool IsPriceReady(int locationId, int girlId) const;
    /// Works out the next price of one girl of the location whose price is not known yet, so that the purchases
    /// window finds them ready. False once all of them are.
    bool PrepareNextPrice(int locationId) const;

    /// Empty when the configuration is missing.
    const LocationStageRewardsConfig& StageRewards() const { return _stageRewards; }

    /// The girl who got the latest stage, until the girls' file has paid for it.
    std::optional<int> GirlNewStageReached() const { return _girlNewStageReached; }
    void ClearGirlNewStageReached() { _girlNewStageReached.reset(); }

    /// Opens the girls' file to pay a girl's stage rewards.
    void OpenGirlInfo(int girlId) const;

    /// Stores which girl a bought card stage is for, and that the location's card game is open.
    void NoteCardGameBought(int locationId, int girlId) const;
    /// Counts one more dice stage bought in the location.
    void NoteDiceGameBought(int locationId) const;
    int DiceGamesBought(int locationId) const;
    /// The keys that the save holds them under.
    static std::string CardGameGirlKey(int locationId, int girlId);
    static std::string DiceGamesPurchasedKey(int locationId);

    /// Buys out a location for nothing, for the developer panel.
    void CompleteLocation(int locationId);

    /// For a manager that is only built to read another save.
    void UnsubscribeSignals() const;

private:
    void OnStageUpgraded(const UpgradeLocationStagesSignal& signal);
    void OnDialogFinishedSignal() const;
    void OfferCoins(const BigInteger& missing) const;
    void CountStage(int locationId, int girlId);

    LocationsPurchasesConfig _config;
    std::shared_ptr<LocationsPurchasesData> _data;
    LocationStageRewardsConfig _stageRewards;
    std::optional<int> _girlNewStageReached;
    GameManagerReference<PricesProvider> _pricesProvider;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<IWindowManager> _windows;
    GameManagerReference<DataStorage> _dataStorage;
};

}  // namespace hollyfen
