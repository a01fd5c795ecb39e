/*
 * Checks that a machine's weights leave something to draw, and describes those of the main
 * machine. The triples' total and the weight of each other kind are summed, and the sum is checked
 * under a label that names all of them.
 */
#include "game/common/ISpinProvider.h"

#include <string>

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

template <class Symbol>
void CheckSpinWeights(ConfigCheck& check, std::vector<TripleWeight<Symbol>>& triples,
                      std::initializer_list<std::pair<std::string_view, int*>> kinds) {
    std::int64_t total = check.Weights("tripleWeights", triples, &TripleWeight<Symbol>::weight, "weight");
    std::string all = "(tripleWeights";
    std::size_t listed = 0;
    for (const auto& [name, weight] : kinds) {
        check.NotNegative(name, *weight);
        total += *weight;
        // The last name is joined with "and", those before it with a comma: doubleWeight and
        // randomWeight give "(tripleWeights, doubleWeight and randomWeight)".
        all += ++listed == kinds.size() ? " and " : ", ";
        all += name;
    }
    check.Drawable(all + ")", total);
}

// The template's body is in this source file, so a symbol type used from elsewhere needs its
// instantiation here, or the program will not link.
template void CheckSpinWeights(ConfigCheck&, std::vector<TripleItemWeight>&,
                               std::initializer_list<std::pair<std::string_view, int*>>);
template void CheckSpinWeights(ConfigCheck&, std::vector<BonusTripleItemWeight>&,
                               std::initializer_list<std::pair<std::string_view, int*>>);

void SpinResultWeights::Describe(Fields& fields) {
    fields("tripleWeights", tripleWeights);
    fields("doubleWeight", doubleWeight);
    fields("randomWeight", randomWeight);
}

void SpinResultWeights::Check(ConfigCheck& check) {
    CheckSpinWeights(check, tripleWeights, {{"doubleWeight", &doubleWeight}, {"randomWeight", &randomWeight}});
}

}  // namespace hollyfen
