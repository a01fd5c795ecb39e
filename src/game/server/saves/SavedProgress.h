#pragma once

#include <memory>
#include <optional>

#include "core/math/BigInteger.h"
#include "game/common/LocationProgress.h"
#include "game/common/LocationsPurchasesData.h"
#include "game/server/saves/SaveContainer.h"

namespace hollyfen {

/// How far a save has got. It is read from the container alone, because saves are compared before any manager exists.
struct SavedProgress {
    /// Raises InvalidCastError for a save that holds something else under one of the keys.
    static SavedProgress Of(const SaveContainer& save);

    /// By the highest location, and then by the stages bought there.
    bool IsAheadOf(const SavedProgress& other) const;

    int maxLocationIndex = 0;
    /// The record of that location; without girls until it has been entered.
    LocationProgress location;
    /// Null before the first stage is bought.
    std::shared_ptr<const LocationsPurchasesData> purchases;
    /// None for a save without a wallet.
    std::optional<BigInteger> money;
};

/// Whether two saves differ in their highest location, in its girls' counters or in coins.
bool CheckSaveData(const SavedProgress& local, const SavedProgress& server);

}  // namespace hollyfen
