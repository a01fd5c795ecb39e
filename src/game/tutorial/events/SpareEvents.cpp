/*
 * Fills two triggered groups with their hints and lets a stored flag complete a third event during
 * Initialize. The groups add only data, as their order and triggers come from TriggeredGroup and
 * EventGroup.
 */
#include "game/tutorial/events/SpareEvents.h"

#include <utility>

#include "game/framework/DataStorage.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {
namespace {

using enum WindowStyle;
using Panel = WindowStyleOption;
using Overlay = BlockBackground;

// RoomHint(2) gives the name and overlay SecretRoom2 and the text key Tutorial/SecretRoom_2.
TutorialEvent RoomHint(int number) {
    const std::string name = "SecretRoom" + std::to_string(number);
    return {name, "Tutorial/SecretRoom_" + std::to_string(number), {Panel(SecretRoomTutorial1), Overlay(name)}};
}

}  // namespace

SecretRoomEvent::SecretRoomEvent() : TriggeredGroup("SecretRoom", {RoomHint(1), RoomHint(2), RoomHint(3)}) {}

// Neither hint carries a CountdownStep, so Dossier2 fires as soon as Dossier1 completes.
DossierEvent::DossierEvent()
    : TriggeredGroup("Dossier", {
                                    {"Dossier1", "KEY_TUTOR_DOSSIER01", {Panel(BottomRightWindow)}},
                                    {"Dossier2", "KEY_TUTOR_DOSSIER02", {}},
                                }) {}

SkippableEvent::SkippableEvent(std::string name, std::string localization, TutorialOptions options)
    : TutorialEvent(std::move(name), std::move(localization), std::move(options)) {}

void SkippableEvent::Initialize() {
    // A flag that was never stored reads as false and leaves the event waiting.
    if (GetManager<DataStorage>().TryGetData<bool>(FlagKey(Name()), false)) {
        Complete();
    }
}

}  // namespace hollyfen
