/*
 * Turns a girl's starting price, a stage's index and a location's number into a price by filling
 * in the configured formula, and keeps each result under those three numbers. Check looks at what
 * Evaluate relies on: starting prices that are there and not negative, and a formula that takes
 * three values.
 */
#include "game/locations/PricesProvider.h"

#include "core/Log.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

BigInteger PricesProvider::Evaluate(int girlPosition, int stepIndex, int locationNumber) const {
    // The position is looked up before the kept prices, so a wrong one logs on each call and its
    // -1 is never kept.
    const float* initialPrice = FindAt(_config.initialPrices, girlPosition);
    if (initialPrice == nullptr) {
        Log::Error("[Evaluate] girlId = {} is out of location initial prices array", girlPosition);
        return -1;
    }
    const std::tuple key{girlPosition, stepIndex, locationNumber};
    if (const auto kept = _evaluated.find(key); kept != _evaluated.end()) {
        return kept->second;
    }
    BigInteger price = ParseExpression(_config.formula, *initialPrice, stepIndex, locationNumber);
    _evaluated.emplace(key, price);
    return price;
}

void LocationPricesConfig::Describe(Fields& fields) {
    fields("formula", formula);
    fields("initialPrices", initialPrices);
}

void LocationPricesConfig::Check(ConfigCheck& check) {
    check.NotEmpty("initialPrices", initialPrices);
    for (std::size_t index = 0; index < initialPrices.size(); ++index) {
        check.NotNegative(ConfigCheck::Row("initialPrices", index), initialPrices[index]);
    }
    check.Formula("formula", formula, 3);
}

}  // namespace hollyfen
