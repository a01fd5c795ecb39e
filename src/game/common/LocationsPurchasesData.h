#pragma once

#include <string_view>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/LocationsPurchasesConfig.h"

namespace hollyfen {

struct GirlProgress {
    void Describe(Fields& fields);

    int girlId = 0;
    /// The number of stages bought, which is the index of the next.
    int currentStage = 0;
};

/// The saved count of every girl's bought stages. Locations are addressed by position.
class LocationsPurchasesData {
public:
    static constexpr std::string_view StorageKey = "LocationsPurchasesData";

    struct LocationPurchasesData {
        void Describe(Fields& fields);

        int id = 0;
        std::vector<GirlProgress> progress;
    };

    LocationsPurchasesData() = default;
    explicit LocationsPurchasesData(const LocationsPurchasesConfig& config) { UpdateData(config); }

    /// Adds the configured locations that have no entry yet. Existing entries are never changed.
    void UpdateData(const LocationsPurchasesConfig& config);

    // For a girl without an entry these two log an error, and give false and -1.
    bool IncreaseSteps(int locationId, int girlId);
    int GetStageIndex(int locationId, int girlId) const;

    bool CheckIdRange(int locationId, int girlId) const;

    void Describe(Fields& fields);

private:
    int _locationId = 0;
    std::vector<LocationPurchasesData> _locationPurchasesDataList;
};

}  // namespace hollyfen
