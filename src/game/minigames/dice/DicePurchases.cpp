/*
 * Registers what the store hands over for each product. Buying a continue also marks the player as
 * a payer for good, while buying a game only adds its credit.
 */
#include "game/minigames/dice/DicePurchases.h"

#include "game/minigames/dice/DiceGameConfig.h"
#include "game/minigames/dice/DiceRecords.h"
#include "platform/store/Store.h"

namespace hollyfen {

DicePurchases::DicePurchases(const DiceGameConfig& config) {
    Store::Current().Grants(config.continueProductId).Add(*this, [] {
        DiceRecords::MarkPayer();
        DiceRecords::PaidContinues.Add();
    });
    Store::Current().Grants(config.openGirlProductId).Add(*this, [] { DiceRecords::PaidGames.Add(); });
}

}  // namespace hollyfen
