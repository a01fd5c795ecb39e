#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "LocationPrices".
struct LocationPricesConfig {
    void Describe(Fields& fields);

    /// {0} is the girl's starting price, {1} the stage's index and {2} the location's number.
    std::string formula;
    /// By the girl's position in her location. They must be whole numbers.
    std::vector<float> initialPrices;

    void Check(ConfigCheck& check);
};

/// What a stage costs in coins.
class PricesProvider final : public IGameManager {
public:
    explicit PricesProvider(LocationPricesConfig config) : _config(std::move(config)) {}

    /// `locationNumber` counts from 1. A position without a starting price logs an error and gives -1. A price is
    /// worked out once and kept: the formula does not change while the game runs.
    BigInteger Evaluate(int girlPosition, int stepIndex, int locationNumber) const;
    /// Whether that price has been worked out already, so that asking for it costs nothing.
    bool IsEvaluated(int girlPosition, int stepIndex, int locationNumber) const {
        return _evaluated.contains({girlPosition, stepIndex, locationNumber});
    }

private:
    LocationPricesConfig _config;
    /// Each formula is a parse of its text, a tenth of a millisecond or more: the purchases window asks for three.
    mutable std::map<std::tuple<int, int, int>, BigInteger> _evaluated;
};

}  // namespace hollyfen
