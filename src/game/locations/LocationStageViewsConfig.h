#pragma once

#include <map>
#include <string>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/common/StageType.h"

namespace hollyfen {

/// How the purchase window words and pictures each kind of stage.
struct LocationStageViewsConfig {
    struct ItemView {
        void Describe(Fields& fields);

        /// A translation key.
        std::string text;
        /// A sprite of the row's atlas.
        std::string icon;
    };

    struct StageView {
        void Describe(Fields& fields);

        ItemView button;
        /// The marker of a girl's next stage.
        ItemView status;
    };

    void Describe(Fields& fields);

    std::map<StageType, StageView> stages;
};

/// A stage's price in whole thousands or millions, cut short: 1,999 is "1K".
std::string GetPriceValue(const BigInteger& price);

}  // namespace hollyfen
