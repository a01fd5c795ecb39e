/*
 * Fills a selection card with a girl, covering her with the unlock panel until her dialog progress
 * opens the duel. The base class gets the lock state, cooldown and paid credits for its offer.
 */
#include "game/minigames/dice/ui/DiceGirlCard.h"

#include "game/minigames/card_game/CardData.h"
#include "game/minigames/dice/DiceGameConfig.h"
#include "game/minigames/dice/DiceRecords.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(DiceGirlCard);

void DiceGirlCard::Initialize(const DiceGameConfig& config, const Progress& progress, const CardData& data) {
    const bool unlocked = config.IsDuelOpen(progress);
    ShowGirl(data.girlId);
    unlockPanel->SetActive(!unlocked);
    Offer({unlocked, DiceRecords::Cooldown(data.cardGameId), DiceRecords::PaidGames}, config.openGirlProductId);
}

}  // namespace hollyfen
