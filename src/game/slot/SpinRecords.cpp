/*
 * Maps the spin records to their field names, which are matched as written: `SpinResult`
 * capitalises its names, and the others do not.
 */
#include "game/slot/SpinRecords.h"

namespace hollyfen {

void SpinResult::Describe(Fields& fields) {
    fields("Items", items);
    fields("TournamentItems", tournamentItems);
}

void ItemWeight::Describe(Fields& fields) {
    fields("item", item);
    fields("weight", weight);
}

void Weights::Describe(Fields& fields) {
    fields("triple", triple);
    fields("doubleWeight", doubleWeight);
    fields("randomWeight", randomWeight);
}

void SpinDTO::Describe(Fields& fields) {
    fields("bet", bet);
    fields("level", level);
    fields("items", items);
    fields("tournamentId", tournamentId);
}

void SpinWeightsDTO::Describe(Fields& fields) {
    // Without this call the four inherited fields would be left out. `Describe` is not virtual
    // here, so a call through a `SpinDTO` reference skips the weights.
    SpinDTO::Describe(fields);
    fields("weights", weights);
}

void SpinResultDTO::Describe(Fields& fields) {
    fields("tournament", tournament);
    fields("items", items);
    fields("energy", energy);
}

}  // namespace hollyfen
