#include "engine/ui/Button.h"
#include "game/collection/CardCollectionManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

/// The main screen's way into the album. It shows once the collection may be shown, and rests during a spin.
class CollectionsButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("button", button); }

private:
    void OnCreated() override {
        // Without the collection's configuration there is no album to open.
        SetActive(_cardCollectionManager && _cardCollectionManager->CanShowCollection());
        button->onClick.Add(*this, [this] { _windowsManager->Open(WindowsList::CollectionWindow); });
        Signals::Subscribe<CollectionUnlockedSignal>(*this,
                                                     [this] { SetActive(static_cast<bool>(_cardCollectionManager)); });
        Signals::Subscribe<HideMainUISignal>(*this, [this](const HideMainUISignal& signal) {
            SetActive(!signal.value && _cardCollectionManager && _cardCollectionManager->CanShowCollection());
        });
        Signals::Subscribe<SlotMachineStateSignal>(*this, [this](const SlotMachineStateSignal& signal) {
            if (signal.currentState != SlotMachineState::Stopping) {
                button->SetInteractable(signal.currentState == SlotMachineState::Idle);
            }
        });
    }

    Ref<Button> button;
    GameManagerReference<CardCollectionManager> _cardCollectionManager;
    GameManagerReference<IWindowManager> _windowsManager;
};

}  // namespace

HOLLYFEN_COMPONENT(CollectionsButton);

}  // namespace hollyfen
