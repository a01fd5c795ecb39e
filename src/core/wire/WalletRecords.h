#pragma once

#include <cstdint>
#include <vector>

#include "core/records/Fields.h"
#include "core/wire/TavelCurrencyType.h"

namespace hollyfen {

struct CurrencyNameValue {
    void Describe(Fields& fields);

    TavelCurrencyType name = TavelCurrencyType::Money;
    std::int64_t value = 0;
};

/// The balances that the server keeps for a player.
struct WalletDTO {
    void Describe(Fields& fields);

    std::int64_t vip = 0;
    std::int64_t energyTimer = 0;
    std::vector<CurrencyNameValue> currencies;
};

/// Signed changes to those balances.
struct UpdateWalletDTO {
    void Describe(Fields& fields);

    std::vector<CurrencyNameValue> currencies;
};

}  // namespace hollyfen
