#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/ContainerType.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;
class TutorialProgress;

/// Keeps the daily wheel's container closed until the player has played for six minutes after the tutorial.
class LocationBlock final : public Component {
public:
    static constexpr std::string_view StorageKey = "IsFirstLaunch";
    static constexpr std::string_view GameTimeKey = "GameTimeKey";

    bool IsLocationAvailable(ContainerType type) const {
        return type != ContainerType::DailyBonus || _canSwitchToDailyBonus;
    }
    /// The play still needed before the wheel opens; the time only runs once the tutorial is over.
    Seconds TimeToOpen() const;

private:
    void OnCreated() override;
    Task<> CountPlayTime();
    /// The stored counter itself, which the next save writes as it stands; put back if the storage was loaded anew.
    float& Played();

    bool _canSwitchToDailyBonus = false;
    std::shared_ptr<float> _played = std::make_shared<float>(0.0F);
    std::uint64_t _storageRevision = 0;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<TutorialProgress> _tutorial;
};

}  // namespace hollyfen
