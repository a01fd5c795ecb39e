#include "game/slot/ISpinProvider.h"

namespace hollyfen {

// Ties the members of the spin weight records to field names; the strings, not the member names,
// identify the data.
void TripleItemWeight::Describe(Fields& fields) {
    fields("item", item);
    fields("weight", weight);
}

void SpinResultWeights::Describe(Fields& fields) {
    fields("tripleWeights", tripleWeights);
    fields("doubleWeight", doubleWeight);
    fields("randomWeight", randomWeight);
}

}  // namespace hollyfen
