/*
 * Keeps the badge in step with a count of unread levels held in DataStorage. LevelUp raises the
 * count, opening the dossier clears it, and both then redraw the badge from storage, since no copy
 * is kept here.
 */
#include "game/secretroom/ui/DossierButtonBubble.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/common/SecretRoomSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/SecretRoomWindows.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(DossierButtonBubble);

void DossierButtonBubble::Describe(Fields& fields) {
    fields("bubble", bubble);
    fields("text", text);
}

void DossierButtonBubble::OnCreated() {
    Signals::Subscribe<WindowOpenedSignal>(*this, [this](const WindowOpenedSignal& signal) {
        if (signal.windowKey == WindowsList::DossierWindow) {
            SecretRoomRules::MarkDossierRead(GetManager<DataStorage>());
            UpdateBubble();
        }
    });
    UpdateBubble();
}

void DossierButtonBubble::UpdateBubble() const {
    const int count = SecretRoomRules::UnreadDossierLevels(GetManager<DataStorage>());
    // At zero the bubble is hidden, though its text is still written.
    bubble->SetActive(count > 0);
    text->SetText(std::to_string(count));
}

void DossierButtonBubble::LevelUp() const {
    // The level is stored before the signal goes out, so a listener that reads the count already
    // finds it raised.
    SecretRoomRules::AddUnreadDossierLevel(GetManager<DataStorage>());
    Signals::Fire(TeacherBonusIncreaseSignal{});
    UpdateBubble();
}

}  // namespace hollyfen
