#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "HalloweenConfig": the masquerade's costumes. A piece's id is its index in `clothes`.
struct HalloweenEventConfig {
    /// The sprites of a piece, collected and missing.
    struct Cloth {
        std::string alias;
        std::string disabledAlias;

        void Describe(Fields& fields);
    };

    struct Girl {
        /// Piece ids, in dressing order.
        std::vector<int> clothes;
        /// The translation key of what she says once she is dressed.
        std::string phrase;

        void Describe(Fields& fields);
    };

    std::vector<Cloth> clothes;
    std::vector<Girl> girls;
    /// One photo for each of the two girls, then the one of both.
    std::vector<int> photoId;
    /// The percent chance of a piece in the paid chest, by the number of pieces collected.
    std::vector<int> chestDropChance;
    std::string productId;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check) const;
};

}  // namespace hollyfen
