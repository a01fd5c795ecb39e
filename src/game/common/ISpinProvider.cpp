#include "game/common/ISpinProvider.h"

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void TripleItemWeight::Describe(Fields& fields) {
    fields("item", item);
    fields("weight", weight);
}

void SpinResultWeights::Describe(Fields& fields) {
    fields("tripleWeights", tripleWeights);
    fields("doubleWeight", doubleWeight);
    fields("randomWeight", randomWeight);
}

void SpinResultWeights::Check(ConfigCheck& check) {
    const std::int64_t triples = check.Weights("tripleWeights", tripleWeights, &TripleItemWeight::weight, "weight");
    check.NotNegative("doubleWeight", doubleWeight);
    check.NotNegative("randomWeight", randomWeight);
    check.Drawable("(tripleWeights, doubleWeight and randomWeight)", triples + doubleWeight + randomWeight);
}

}  // namespace hollyfen
