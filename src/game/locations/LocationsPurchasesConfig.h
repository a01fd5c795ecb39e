#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "game/common/StageType.h"

namespace hollyfen {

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

    std::vector<Location> locations;
};

}  // namespace hollyfen
