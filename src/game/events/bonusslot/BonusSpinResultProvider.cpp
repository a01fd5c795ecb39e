#include "game/events/bonusslot/BonusSpinResultProvider.h"

#include <functional>

#include "core/math/Random.h"
#include "game/framework/WeightedDraw.h"

namespace hollyfen {
namespace {

using enum BonusSlotMachineItem;

constexpr std::array PlainSymbols{Anchor, Circle, Cocktail, Girl1, Girl2, Bonus};

struct Outcome {
    int weight;
    std::function<BonusSlotLine()> makeLine;
};

/// Plain symbols, each drawn at most once.
class SymbolBag {
public:
    BonusSlotMachineItem Take() {
        const BonusSlotMachineItem symbol = Random::Pick(_left);
        std::erase(_left, symbol);
        return symbol;
    }

private:
    std::vector<BonusSlotMachineItem> _left{PlainSymbols.begin(), PlainSymbols.end()};
};

BonusSlotLine Pair() {
    SymbolBag bag;
    const BonusSlotMachineItem doubled = bag.Take();
    return {doubled, doubled, bag.Take()};
}

BonusSlotLine OneJoker() {
    return {Joker, Random::Pick(PlainSymbols), Random::Pick(PlainSymbols)};
}

BonusSlotLine TwoJokers() {
    return {Joker, Joker, Random::Pick(PlainSymbols)};
}

BonusSlotLine MixedLine() {
    BonusSlotLine line{Anchor, Circle, Cocktail};
    Random::Shuffle(line);
    return line;
}

BonusSlotLine AllDifferent() {
    SymbolBag bag;
    return {bag.Take(), bag.Take(), bag.Take()};
}

}  // namespace

void BonusSpinResultWeights::Describe(Fields& fields) {
    fields("tripleWeights", tripleWeights);
    fields("doubleWeight", doubleWeight);
    fields("randomWeight", randomWeight);
    fields("doubleJoker", doubleJoker);
    fields("singleJoker", singleJoker);
    fields("tripleBonus", tripleBonus);
}

BonusSlotLine BonusSpinResultProvider::GetSpinResult() {
    std::vector<Outcome> outcomes;
    for (const BonusTripleItemWeight& row : _weights.tripleWeights) {
        outcomes.push_back({row.weight, [item = row.item] { return BonusSlotLine{item, item, item}; }});
    }
    outcomes.push_back({_weights.doubleWeight, Pair});
    outcomes.push_back({_weights.singleJoker, OneJoker});
    outcomes.push_back({_weights.doubleJoker, TwoJokers});
    outcomes.push_back({_weights.tripleBonus, MixedLine});
    outcomes.push_back({_weights.randomWeight, AllDifferent});
    return DrawWeighted(outcomes, &Outcome::weight)->makeLine();
}

BonusSlotLine BonusSpinResultProvider::GetRandomItems() {
    return AllDifferent();
}

}  // namespace hollyfen
