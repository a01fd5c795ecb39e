#include "game/events/bonusslot/BonusSpinResultProvider.h"

#include <array>

#include "core/math/Random.h"
#include "game/common/LineDraw.h"
#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {
namespace {

using enum BonusSlotMachineItem;

constexpr std::array PlainSymbols{Anchor, Circle, Cocktail, Girl1, Girl2, Bonus};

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

}  // namespace

void BonusSpinResultWeights::Describe(Fields& fields) {
    fields("tripleWeights", tripleWeights);
    fields("doubleWeight", doubleWeight);
    fields("randomWeight", randomWeight);
    fields("doubleJoker", doubleJoker);
    fields("singleJoker", singleJoker);
    fields("tripleBonus", tripleBonus);
}

void BonusSpinResultWeights::Check(ConfigCheck& check) {
    std::int64_t total = check.Weights("tripleWeights", tripleWeights, &BonusTripleItemWeight::weight, "weight");
    for (const auto& [name, weight] : {std::pair{"doubleWeight", &doubleWeight},
                                       {"randomWeight", &randomWeight},
                                       {"doubleJoker", &doubleJoker},
                                       {"singleJoker", &singleJoker},
                                       {"tripleBonus", &tripleBonus}}) {
        check.NotNegative(name, *weight);
        total += *weight;
    }
    check.Drawable("(tripleWeights, doubleWeight, randomWeight, doubleJoker, singleJoker and tripleBonus)", total);
}

BonusSlotLine BonusSpinResultProvider::GetSpinResult() {
    LineDraw<BonusSlotLine> draw({PlainSymbols.begin(), PlainSymbols.end()});
    for (const BonusTripleItemWeight& triple : _weights.tripleWeights) {
        draw.AddTriple(triple.weight, triple.item);
    }
    draw.AddPair(_weights.doubleWeight);
    draw.Add(_weights.singleJoker, OneJoker);
    draw.Add(_weights.doubleJoker, TwoJokers);
    draw.Add(_weights.tripleBonus, MixedLine);
    draw.AddAllDifferent(_weights.randomWeight);
    return draw.Draw();
}

BonusSlotLine BonusSpinResultProvider::GetRandomItems() {
    return LineDraw<BonusSlotLine>::AllDifferent({PlainSymbols.begin(), PlainSymbols.end()});
}

void BonusTripleItemWeight::Describe(Fields& fields) {
    fields("item", item);
    fields("weight", weight);
}

}  // namespace hollyfen
