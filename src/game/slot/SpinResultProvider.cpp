#include "game/slot/SpinResultProvider.h"

#include "core/math/Random.h"
#include "core/records/EnumNames.h"
#include "game/framework/WeightedDraw.h"

namespace hollyfen {
namespace {

SlotLine DrawDifferent(int count, const SlotFeatures& features) {
    SlotLine candidates;
    for (const Enumerator& symbol : Enumerators<SlotMachineItem>()) {
        if (const auto item = static_cast<SlotMachineItem>(symbol.value); features.Allows(item)) {
            candidates.push_back(item);
        }
    }
    SlotLine drawn;
    for (int pick = 0; pick < count; ++pick) {
        drawn.push_back(Random::Pick(candidates));
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

}  // namespace

SlotLine DrawSpin(const SpinResultWeights& weights, const SlotFeatures& features) {
    auto triples = weights.tripleWeights;
    std::erase_if(triples, [&](const TripleItemWeight& triple) { return !features.Allows(triple.item); });
    const int triplesWeight = TotalWeight(triples, &TripleItemWeight::weight);

    const int roll = Random::Range(0, triplesWeight + weights.doubleWeight + weights.randomWeight);
    if (const TripleItemWeight* triple = PickWeighted(triples, &TripleItemWeight::weight, roll)) {
        return SlotLine(ReelCount, triple->item);
    }
    if (roll <= triplesWeight + weights.doubleWeight) {
        const SlotLine two = DrawDifferent(2, features);
        return {two[0], two[0], two[1]};
    }
    return DrawDifferent(ReelCount, features);
}

SlotLine SpinResultProvider::GetSpinResult() {
    return DrawSpin(_weights, SlotFeatures::Current());
}

SlotLine SpinResultProvider::GetRandomItems() {
    return DrawDifferent(ReelCount, SlotFeatures::Current());
}

}  // namespace hollyfen
