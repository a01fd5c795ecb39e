/*
 * Prepares a selection card for its mode and opponent, hands the resulting offer to the base
 * class, then tells listeners that the lock is known.
 */
#include "game/minigames/card_game/ui/TeacherCard.h"

#include "game/common/CardGameContext.h"
#include "game/minigames/card_game/CardGameRules.h"
#include "game/minigames/card_game/CardGameSchedule.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(TeacherCard);

void TeacherCard::Describe(Fields& fields) {
    OpponentCard::Describe(fields);
    fields("unlockPanelTeacher", unlockPanelTeacher);
    fields("gameTypeRoot", gameTypeRoot);
}

void TeacherCard::Initialize(const CardGameConfig& config, const CardData& data, int girlProgress) {
    for (int mode = 0; mode < std::ssize(gameTypeRoot); ++mode) {
        // The position in the list is the mode's id.
        gameTypeRoot[mode]->SetActive(mode == data.cardGameId);
    }
    const bool isGirl = data.cardGameId == CardGameContext::LocationGame;
    if (isGirl) {
        ShowGirl(data.girlId);
    }
    // A girl opens once her progress is above the locked value; a teacher's lock ignores progress.
    const bool unlocked = isGirl ? girlProgress > CardGameLockedProgress : IsTeacherUnlocked(config, data.bonusType);
    (isGirl ? unlockPanel : unlockPanelTeacher)->SetActive(!unlocked);
    Offer({unlocked, CardGameSchedule::Cooldown(data.cardGameId), CardGameSchedule::PaidGames}, config.productId);
    // Raised for locked cards too, so listeners have to check the lock themselves.
    onUnlock.Raise();
}

}  // namespace hollyfen
