/*
 * Keeps a purchase button enabled only while the store is reachable, checking at the start and
 * then every second. `_connectionExist` holds the result of the last check, which the tap handler
 * reads to decide whether to open the connection window.
 */
#include "game/shop/ui/ConnectionIapButtonChecker.h"

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr auto CheckInterval = 1s;

}  // namespace

HOLLYFEN_COMPONENT(ConnectionIapButtonChecker);

void ConnectionIapButtonChecker::OnStarted() {
    auto& purchaseButton = GetNode().Require<InAppPurchaseButton>();
    purchaseButton.onPurchaseFailed.Add(*this, [this](const Product& /*product*/, PurchaseFailureReason reason) {
        // Other failures open nothing here.
        if (reason == PurchaseFailureReason::PurchasingUnavailable) {
            ShowConnectionLost();
        }
    });
    // Decided once at the start; the later checks change only whether the button is enabled.
    if (purchaseText && !Store::Current().IsReachable()) {
        purchaseButton.SetPriceText(Translate(BuyLocalizationTerm));
    }
    CheckConnection();
    CallRepeatedly(*this, CheckInterval, CheckInterval, [this] { CheckConnection(); });
}

void ConnectionIapButtonChecker::CheckConnection() {
    const bool reachable = Store::Current().IsReachable();
    // The flag starts as true, so the button is touched only when the state changes, and a first
    // check that finds the store leaves it alone.
    if (reachable != _connectionExist) {
        GetNode().Require<Button>().SetEnabled(reachable);
        _connectionExist = reachable;
    }
}

void ConnectionIapButtonChecker::OnPointerClick(const PointerEvent& /*event*/) {
    if (!_connectionExist) {
        ShowConnectionLost();
    }
}

void ConnectionIapButtonChecker::ShowConnectionLost() const {
    _windows->Open(WindowsList::ConnectionLostWindow);
}

void ConnectionIapButtonChecker::Describe(Fields& fields) {
    fields("purchaseText", purchaseText);
}

}  // namespace hollyfen
