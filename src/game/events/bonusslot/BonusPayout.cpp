/*
 * Turns a finished line and its bet into coins, and works out the bet itself, the wheel's draw and
 * its resting angle. `BonusLineWin` classifies the line through `KindOf`, then takes the factor
 * for that kind from the configuration. No state is kept here, so apart from the random wheel draw
 * a result depends only on the arguments.
 */
#include "game/events/bonusslot/BonusPayout.h"

#include <algorithm>

#include "core/text/Format.h"
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/framework/WeightedDraw.h"

namespace hollyfen {
namespace {

using enum BonusSlotMachineItem;

// The cast cuts toward zero: a factor of 2.5 on a bet of 25 gives 62.5 and pays 62. Bets above
// 16,777,216 may already be rounded when they become a float.
std::int64_t Times(float factor, std::int64_t bet) {
    return static_cast<std::int64_t>(factor * static_cast<float>(bet));
}

// The first row for the item counts. A triple without a row pays nothing.
float TripleFactor(const BonusSlotMachineConfig& config, BonusSlotMachineItem item) {
    const auto row = std::ranges::find(config.multipliers, item, &BonusSlotMachineTripleMultiplier::item);
    return row != config.multipliers.end() ? row->multiplier : 0.0F;
}

bool Has(const BonusSlotLine& line, BonusSlotMachineItem item) {
    return std::ranges::find(line, item) != line.end();
}

}  // namespace

BonusLineKind KindOf(const BonusSlotLine& line) {
    // Tested before the Jokers, so three Jokers are a Triple and pay by their row in
    // `multipliers`, not by a Joker factor.
    if (std::ranges::count(line, line[0]) == 3) {
        return line[0] == Bonus ? BonusLineKind::BonusTriple : BonusLineKind::Triple;
    }
    if (Has(line, Joker)) {
        return BonusLineKind::Jokers;
    }
    if (Has(line, Cocktail) && Has(line, Anchor) && Has(line, Circle)) {
        return BonusLineKind::Mixed;
    }
    return BonusLineKind::Nothing;
}

std::int64_t BonusLineWin(const BonusSlotMachineConfig& config, const BonusSlotLine& line, std::int64_t bet) {
    switch (KindOf(line)) {
        case BonusLineKind::Triple:
            return Times(TripleFactor(config, line[0]), bet);
        case BonusLineKind::Jokers:
            // Three Jokers never get here, so a count other than 2 means exactly one.
            return Times(std::ranges::count(line, Joker) == 2 ? config.jokerDoubleMultiplier : config.jokerMultiplier,
                         bet);
        case BonusLineKind::Mixed:
            return Times(config.loseMultiplier, bet);
        case BonusLineKind::BonusTriple:
        case BonusLineKind::Nothing:
            break;
    }
    return 0;
}

std::int64_t BonusBet(const BonusSlotMachineConfig& config, int questNumber, int step) {
    if (config.minBets.empty() || config.betMultipliers.empty()) {
        return 0;
    }
    const auto last = [](const auto& list) { return static_cast<int>(list.size()) - 1; };
    // A negative index takes the first entry, one past the end the last. The base is widened
    // before the product, so two large `int` values do not overflow.
    const int base = config.minBets[static_cast<std::size_t>(std::clamp(questNumber, 0, last(config.minBets)))];
    return std::int64_t{base} *
           config.betMultipliers[static_cast<std::size_t>(std::clamp(step, 0, last(config.betMultipliers)))];
}

int DrawWheelMultiplier(const BonusSlotMachineConfig& config) {
    const auto* row = DrawWeighted(config.bonusWheelWeights, &BonusWheelWeight::weight, DrawRange::Inclusive);
    return row != nullptr ? row->multiplier : 0;
}

float WheelSectorAngle(int k, int sectors) {
    // With 8 sectors a step is 45 degrees, so `k` = 1 rests at 22.5 and `k` = 0 at -22.5. The
    // lower bound of 1 prevents a division by zero.
    const float step = 360.0F / static_cast<float>(std::max(sectors, 1));
    return static_cast<float>(k) * step - step / 2.0F;
}

std::string TrimFloat(float factor) {
    return FormatNumber(factor, "0.#######");
}

}  // namespace hollyfen
