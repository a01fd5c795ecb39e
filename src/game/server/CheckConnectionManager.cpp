/*
 * Reads the device's online flag and, on request, opens the connection-lost window.
 */
#include "game/server/CheckConnectionManager.h"

#include "game/common/WindowsList.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/server/ads/VideoAd.h"
#include "platform/Device.h"

namespace hollyfen {

CheckConnectionManager::CheckConnectionManager() {
    // An ad can fail for other reasons than the network; the window opens only if the device is
    // offline too. The result is not needed here.
    Signals::Subscribe<VideoAd::OnAdFailedToShow>(*this, [this] { CheckConnection(true); });
}

bool CheckConnectionManager::CheckConnection(bool shopPopupIfNeeded) const {
    const bool online = Device::Current().isOnline;
    if (!online && shopPopupIfNeeded) {
        GetManager<IWindowManager>().Open(WindowsList::ConnectionLostWindow);
    }
    return online;
}

}  // namespace hollyfen
