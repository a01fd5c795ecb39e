#pragma once

#include <string_view>
#include <vector>

#include "core/records/Fields.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;
class PhotoGrants;

/// The configuration "CandyTaleEventConfig".
struct CandyTaleEventConfig {
    /// Candies per unit of bet, for one, two and three event symbols.
    std::vector<int> eventItemRewards;
    /// The count that earns the photo.
    int maxEventItems = 0;
    int photoId = 0;

    void Describe(Fields& fields);
};

/// The slot event that is always on. Beside the milestones it counts candies, which are never spent, toward a photo.
class CandyTaleEventManager final : public IGameManager {
public:
    static constexpr std::string_view ItemsKey = "CandyTaleEventItems";

    explicit CandyTaleEventManager(CandyTaleEventConfig config) : _config(std::move(config)) {}

    static bool IsEventActive() { return true; }

    int GetItemsCount() const;
    int GetMaxItemsCount() const { return _config.maxEventItems; }
    /// Candies per unit of bet.
    int GetItemsReward(int eventSymbols) const;

    void AddEventItems(int amount) const;

    /// Whether the window's two first bubbles are still to come. Asking marks them shown.
    bool TakeTutorial() const;

private:
    CandyTaleEventConfig _config;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<PhotoGrants> _photos;
};

}  // namespace hollyfen
