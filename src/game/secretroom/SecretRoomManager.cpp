#include "game/secretroom/SecretRoomManager.h"

#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {

bool SecretRoomManager::RoomAvailable() const {
    return RoomAvailable(IsTutorialFinished());
}

bool SecretRoomManager::RoomAvailable(bool tutorialFinished) const {
    return tutorialFinished && (_metaProgress->PlayerSessionCount() >= OpenSessionNum ||
                                _locations->GetTotalProgressForLocation(0) >= OpenProgressNum);
}

bool SecretRoomManager::IsTutorialFinished() const {
    return _tutorial->TutorialCompleted() && _tutorial->WasEventCompleted("Raid") &&
           _tutorial->WasEventCompleted("Dressing") && _tutorial->WasEventCompleted("Jackpot") && ScriptedSpinsOver();
}

void SecretRoomManager::TryShowTutorial() const {
    if (!_tutorial->AnyEventShowing() && RoomAvailable() && !_tutorial->WasEventCompleted("SecretRoomRework")) {
        Signals::Fire<SecretRoomShowReworkFinish>();
    }
}

}  // namespace hollyfen
