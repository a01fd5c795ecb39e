/*
 * Opens a window from a button: OnStarted ties the click of the node's Button to the virtual
 * OnClicked, so CrystalShopButton changes only where the click leads.
 */
#include "game/shop/ui/shopwindow/ShopButton.h"

#include "engine/ui/Button.h"
#include "game/common/WindowsList.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/server/CheckConnectionManager.h"
#include "platform/store/Store.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ShopButton);
HOLLYFEN_COMPONENT(CrystalShopButton);

void ShopButton::OnStarted() {
    GetNode().Require<Button>().onClick.Add(*this, [this] { OnClicked(); });
}

void ShopButton::OnClicked() {
    // The store is asked only once the connection check passes; if either fails, no window is
    // opened here.
    if (GetManager<CheckConnectionManager>().CheckConnection(true) && Store::Current().IsInitialized()) {
        GetManager<IWindowManager>().Open(WindowsList::InappShopWindow);
    }
}

void CrystalShopButton::OnClicked() {
    GetManager<IWindowManager>().Open(WindowsList::TeachersDayWindow);
}

}  // namespace hollyfen
