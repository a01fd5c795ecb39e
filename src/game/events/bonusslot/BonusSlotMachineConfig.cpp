/*
 * Ties the fields of the machine's bets, payouts and wheel rows to their names in the
 * configuration. Those names belong to the data's format, so one changed here must change in the
 * data as well.
 */
#include "game/events/bonusslot/BonusSlotMachineConfig.h"

namespace hollyfen {

void BonusSlotMachineTripleMultiplier::Describe(Fields& fields) {
    fields("item", item);
    fields("multiplier", multiplier);
}

void BonusWheelWeight::Describe(Fields& fields) {
    fields("multiplier", multiplier);
    fields("weight", weight);
}

void BonusSlotMachineConfig::Describe(Fields& fields) {
    fields("loseMultiplier", loseMultiplier);
    fields("jokerMultiplier", jokerMultiplier);
    fields("jokerDoubleMultiplier", jokerDoubleMultiplier);
    fields("minBets", minBets);
    fields("betMultipliers", betMultipliers);
    fields("multipliers", multipliers);
    fields("bonusWheelWeights", bonusWheelWeights);
}

}  // namespace hollyfen
