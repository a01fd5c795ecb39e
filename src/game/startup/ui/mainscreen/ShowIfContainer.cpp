/*
 * Sets the node's visibility once at the start, from the container then in view, and afterwards
 * from each switch signal.
 */
#include "game/startup/ui/mainscreen/ShowIfContainer.h"

#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/startup/ui/mainscreen/UIContainersSwitcher.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ShowIfContainer);

void ShowIfContainer::Describe(Fields& fields) {
    fields("container", container);
}

void ShowIfContainer::OnCreated() {
    Signals::Subscribe<UIContainerSwitchSignal>(*this, &ShowIfContainer::Switch);
}

void ShowIfContainer::OnStarted() {
    SetActive(container == GetManager<UIContainersSwitcher>().CurrentContainer());
}

void ShowIfContainer::Switch(const UIContainerSwitchSignal& signal) {
    // A signal with isSwitched false hides the node even when it names this very container.
    SetActive(signal.isSwitched && signal.currentContainer == container);
}

}  // namespace hollyfen
