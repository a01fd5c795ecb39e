/*
 * Draws the bonus machine's lines. For each spin `GetSpinResult` fills a fresh `LineDraw` with one
 * entry per kind of line, each under its configured weight, and lets it choose. The helpers build
 * the lines that hold Jokers and the mixed line, which are handed over as functions.
 */
#include "game/events/bonusslot/BonusSpinResultProvider.h"

#include <array>

#include "core/math/Random.h"
#include "game/common/LineDraw.h"

namespace hollyfen {
namespace {

using enum BonusSlotMachineItem;

// Joker is left out, so the cells picked beside a Joker cannot add another and turn a single into
// a double.
constexpr std::array PlainSymbols{Anchor, Circle, Cocktail, Girl1, Girl2, Bonus};

// The two picks are independent and may match: Joker, Girl1, Girl1 is possible, and `KindOf` still
// reads it as a Joker line.
BonusSlotLine OneJoker() {
    return {Joker, Random::Pick(PlainSymbols), Random::Pick(PlainSymbols)};
}

BonusSlotLine TwoJokers() {
    return {Joker, Joker, Random::Pick(PlainSymbols)};
}

// The shuffle only varies the look, since `KindOf` accepts these three symbols in any order.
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
    CheckSpinWeights(check, tripleWeights,
                     {{"doubleWeight", &doubleWeight},
                      {"randomWeight", &randomWeight},
                      {"doubleJoker", &doubleJoker},
                      {"singleJoker", &singleJoker},
                      {"tripleBonus", &tripleBonus}});
}

BonusSlotLine BonusSpinResultProvider::GetSpinResult() {
    const BonusSpinResultWeights& weights = GetWeights();
    LineDraw<BonusSlotLine> draw({PlainSymbols.begin(), PlainSymbols.end()});
    for (const BonusTripleItemWeight& triple : weights.tripleWeights) {
        draw.AddTriple(triple.weight, triple.item);
    }
    draw.AddPair(weights.doubleWeight);
    draw.Add(weights.singleJoker, OneJoker);
    draw.Add(weights.doubleJoker, TwoJokers);
    draw.Add(weights.tripleBonus, MixedLine);
    draw.AddAllDifferent(weights.randomWeight);
    return draw.Draw();
}

// Reads no weights, so these lines say nothing about the odds of a real spin.
BonusSlotLine BonusSpinResultProvider::GetRandomItems() {
    return LineDraw<BonusSlotLine>::AllDifferent({PlainSymbols.begin(), PlainSymbols.end()});
}

}  // namespace hollyfen
