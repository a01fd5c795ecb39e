#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "game/common/StageType.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "Stages": what each girl's stages are, in buying order.
struct LocationsPurchasesConfig {
    struct Girl {
        void Describe(Fields& fields);

        int id = 0;
        std::vector<StageType> stages;
    };

    struct Location {
        void Describe(Fields& fields);

        /// Equals the location's position.
        int id = 0;
        std::vector<Girl> girls;
    };

    void Describe(Fields& fields);
    void Check(ConfigCheck& check) const;

    std::vector<Location> locations;
};

}  // namespace hollyfen
