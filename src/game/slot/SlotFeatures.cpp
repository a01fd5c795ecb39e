#include "game/slot/SlotFeatures.h"

#include "game/competition/TournamentManager.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/minigames/true_false/TrueFalseManager.h"

namespace hollyfen {

SlotFeatures SlotFeatures::Current() {
    static const GameManagerReference<SlotEventsManager> slotEvents;
    static const GameManagerReference<TournamentManager> tournaments;
    static const GameManagerReference<HalloweenManager> halloween;
    static const GameManagerReference<TrueFalseManager> trueFalse;
    return {.slotEvent = slotEvents && slotEvents->IsEventActive(),
            .tournament = tournaments && tournaments->CurrentTournament() != Tournament::None,
            .masquerade = halloween && halloween->IsActive(),
            .trueOrFalse = trueFalse && trueFalse->IsEventActive()};
}

bool SlotFeatures::Allows(SlotMachineItem item) const {
    switch (item) {
        case SlotMachineItem::Key:
            return false;
        case SlotMachineItem::Event:
            return slotEvent;
        case SlotMachineItem::Tournament:
            return tournament;
        case SlotMachineItem::Raid:
            return !masquerade;
        case SlotMachineItem::Halloween:
            return masquerade;
        case SlotMachineItem::TrueOrFalse:
            return trueOrFalse;
        default:
            return true;
    }
}

}  // namespace hollyfen
