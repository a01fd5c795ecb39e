#include "game/secretroom/ui/DossierButtonBubble.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/common/SecretRoomSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowsList.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(DossierButtonBubble);

void DossierButtonBubble::Describe(Fields& fields) {
    fields("bubble", bubble);
    fields("text", text);
}

void DossierButtonBubble::OnCreated() {
    Signals::Subscribe<WindowOpenedSignal>(*this, [this](const WindowOpenedSignal& signal) {
        if (signal.windowKey == WindowsList::DossierWindow) {
            GetManager<DataStorage>().PutData(UnreadMessagesCountKey, 0);
            UpdateBubble();
        }
    });
    UpdateBubble();
}

void DossierButtonBubble::UpdateBubble() const {
    const int count = GetManager<DataStorage>().TryGetData<int>(UnreadMessagesCountKey).value_or(0);
    bubble->SetActive(count > 0);
    text->SetText(std::to_string(count));
}

void DossierButtonBubble::LevelUp() const {
    auto& storage = GetManager<DataStorage>();
    storage.PutData(UnreadMessagesCountKey, storage.TryGetData<int>(UnreadMessagesCountKey).value_or(0) + 1);
    Signals::Fire(TeacherBonusIncreaseSignal{});
    UpdateBubble();
}

}  // namespace hollyfen
