/*
 * Answers whether the room is open, from the tutorial's state, the session count and the first
 * location's progress. The tutorial part is remembered together with the storage revision it was
 * worked out from, and is worked out again once that no longer matches.
 */
#include "game/secretroom/SecretRoomManager.h"

#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"

namespace hollyfen {

bool SecretRoomManager::RoomAvailable() const {
    return RoomAvailable(IsTutorialFinished());
}

bool SecretRoomManager::RoomAvailable(bool tutorialFinished) const {
    // Either condition is enough: 3 sessions with no progress open the room, and so does progress
    // 8 in the first session.
    return tutorialFinished && (_metaProgress->PlayerSessionCount() >= OpenSessionNum ||
                                _locations->GetTotalProgressForLocation(0) >= OpenProgressNum);
}

bool SecretRoomManager::IsTutorialFinished() const {
    const bool tutorialCompleted = _tutorial->TutorialCompleted();
    const DataStorage* storage = _storage.Value();
    if (storage == nullptr) {
        return WorkOutTutorialFinished(tutorialCompleted);
    }
    if (_tutorialAnswer && _tutorialAnswer->storage == storage && _tutorialAnswer->revision == storage->Revision() &&
        _tutorialAnswer->tutorialCompleted == tutorialCompleted) {
        return _tutorialAnswer->finished;
    }
    // Read before the answer is worked out: should the storage change meanwhile, the remembered
    // revision is already outdated and the next call works it out afresh.
    const std::uint64_t revision = storage->Revision();
    const bool finished = WorkOutTutorialFinished(tutorialCompleted);
    _tutorialAnswer = TutorialAnswer{storage, revision, tutorialCompleted, finished};
    return finished;
}

bool SecretRoomManager::WorkOutTutorialFinished(bool tutorialCompleted) const {
    return tutorialCompleted && _tutorial->WasEventCompleted("Raid") && _tutorial->WasEventCompleted("Dressing") &&
           _tutorial->WasEventCompleted("Jackpot") && ScriptedSpinsOver();
}

void SecretRoomManager::TryShowTutorial() const {
    // The tour's own completed event keeps it from being offered again.
    if (!_tutorial->AnyEventShowing() && RoomAvailable() && !_tutorial->WasEventCompleted("SecretRoomRework")) {
        Signals::Fire<SecretRoomShowReworkFinish>();
    }
}

}  // namespace hollyfen
