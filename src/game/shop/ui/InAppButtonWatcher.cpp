/*
 * Fires `IapStartedSignal` on each click of the `Button` that its node must have, subscribing once
 * on creation.
 */
#include "game/shop/ui/InAppButtonWatcher.h"

#include "engine/ui/Button.h"
#include "game/common/ShopSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(InAppButtonWatcher);

void InAppButtonWatcher::OnCreated() {
    GetNode().Require<Button>().onClick.Add(*this, [] { Signals::Fire<IapStartedSignal>(); });
}

}  // namespace hollyfen
