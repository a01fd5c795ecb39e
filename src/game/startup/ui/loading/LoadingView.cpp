/*
 * Shows and hides the spinner in answer to signals: the start of a purchase or a data load shows
 * it, and the end hides it, after a failed purchase only once delayTimer has passed. Init
 * subscribes to the current bus, so it is needed again after GameEntry creates a new one.
 */
#include "game/startup/ui/loading/LoadingView.h"

#include <cmath>

#include "core/async/Wait.h"
#include "game/common/ShopSignals.h"
#include "game/common/StartupSignals.h"
#include "game/framework/Signals.h"
#include "platform/Device.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LoadingView);

void LoadingView::Describe(Fields& fields) {
    fields("view", view);
    fields("loadingIcon", loadingIcon);
    fields("rotationSpeed", rotationSpeed);
    fields("delayTimer", delayTimer);
}

void LoadingView::Init() {
    Signals::Subscribe<IapStartedSignal>(*this, &LoadingView::Show);
    Signals::Subscribe<IapEndedSignal>(*this, &LoadingView::OnIapEnded);
    Signals::Subscribe<LoadDataStart>(*this, &LoadingView::Show);
    Signals::Subscribe<LoadDataEnd>(*this, &LoadingView::Hide);
}

void LoadingView::Show() const {
    if (Device::Current().isOnline) {
        view->SetActive(true);
    }
}

void LoadingView::OnUpdate() {
    if (IsShown()) {
        // Wrapped to stay below a full turn: 358 + 3 gives 361, which becomes 1.
        loadingIcon->SetRotation(std::fmod(loadingIcon->Rotation() + rotationSpeed, 360.0F));
    }
}

void LoadingView::OnIapEnded(const IapEndedSignal& signal) {
    if (signal.value) {
        Hide();
    } else {
        CallAfter(*this, delayTimer, [this] { Hide(); });
    }
}

}  // namespace hollyfen
