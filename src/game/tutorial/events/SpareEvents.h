#pragma once

#include <string>

#include "game/common/SecretRoomSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/events/EventGroup.h"

// Side events that the tutorial's script does not play: an earlier tour of the secret room, the teachers' dossier, and
// one that a stored flag can skip. They wait for the screens that would lead to them.

namespace hollyfen {

/// The first tour of the secret room, in three hints.
class SecretRoomEvent final : public TriggeredGroup<SecretRoomShowFinish> {
public:
    SecretRoomEvent();
};

/// Points at the teachers' dossier once there are crystals to spend on it.
class DossierEvent final : public TriggeredGroup<ShowDossierSignal> {
public:
    DossierEvent();
};

/// Done from the start when the flag "Evt" followed by its name is stored as true.
class SkippableEvent final : public TutorialEvent {
public:
    SkippableEvent(std::string name, std::string localization, TutorialOptions options);

    void Initialize() override;

    static std::string FlagKey(const std::string& name) { return "Evt" + name; }
};

}  // namespace hollyfen
