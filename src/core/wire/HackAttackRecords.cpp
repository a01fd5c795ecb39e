/*
 * Gives `Fields` the JSON names of the hack attack records. Scores travel as text while
 * `StealAmount` holds integers, so an amount drawn from that range has to be converted before it
 * goes into `CoinsStealDTO`.
 */
#include "core/wire/HackAttackRecords.h"

namespace hollyfen {

void VersionDTO::Describe(Fields& fields) {
    fields("version", version);
    fields("os", os);
}

void BetDTO::Describe(Fields& fields) {
    fields("bet", bet);
}

void HackAttackTargetDTO::Describe(Fields& fields) {
    fields("id", id);
    fields("username", username);
    fields("avatar", avatar);
    fields("score", score);
}

void CoinsStealDTO::Describe(Fields& fields) {
    fields("id", id);
    fields("score", score);
}

void StealAmount::Describe(Fields& fields) {
    fields("bet", bet);
    fields("min", min);
    fields("max", max);
}

}  // namespace hollyfen
