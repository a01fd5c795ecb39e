/*
 * Draws a line from the weights after removing the symbols whose features are off. Both provider
 * methods read the features at each call, so a change between two spins takes effect on the next.
 */
#include "game/slot/SpinResultProvider.h"

#include "core/records/EnumNames.h"
#include "game/common/LineDraw.h"

namespace hollyfen {
namespace {

SlotLine AllowedSymbols(const SlotFeatures& features) {
    SlotLine allowed;
    for (const Enumerator& symbol : Enumerators<SlotMachineItem>()) {
        if (const auto item = static_cast<SlotMachineItem>(symbol.value); features.Allows(item)) {
            allowed.push_back(item);
        }
    }
    return allowed;
}

}  // namespace

SlotLine DrawSpin(const SpinResultWeights& weights, const SlotFeatures& features) {
    LineDraw<SlotLine> draw(AllowedSymbols(features));
    for (const TripleItemWeight& triple : weights.tripleWeights) {
        // A barred symbol loses its triple together with its weight. The pair and all-different
        // weights below stay as configured, and the allowed symbols given to `draw` bound what
        // they may use.
        if (features.Allows(triple.item)) {
            draw.AddTriple(triple.weight, triple.item);
        }
    }
    draw.AddPair(weights.doubleWeight);
    draw.AddAllDifferent(weights.randomWeight);
    return draw.Draw();
}

SlotLine SpinResultProvider::GetSpinResult() {
    return DrawSpin(GetWeights(), SlotFeatures::Current());
}

SlotLine SpinResultProvider::GetRandomItems() {
    return LineDraw<SlotLine>::AllDifferent(AllowedSymbols(SlotFeatures::Current()));
}

}  // namespace hollyfen
