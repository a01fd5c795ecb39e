/*
 * Sets the JSON keys of the wallet records.
 */
#include "core/wire/WalletRecords.h"

namespace hollyfen {

void CurrencyNameValue::Describe(Fields& fields) {
    fields("name", name);
    fields("value", value);
}

void WalletDTO::Describe(Fields& fields) {
    fields("vip", vip);
    // The one key here that differs from its member's name.
    fields("energy_timer", energyTimer);
    fields("currencies", currencies);
}

void UpdateWalletDTO::Describe(Fields& fields) {
    fields("currencies", currencies);
}

}  // namespace hollyfen
