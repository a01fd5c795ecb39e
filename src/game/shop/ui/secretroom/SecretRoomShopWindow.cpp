/*
 * Ties the shop's items to the room's counters and to the purchase animation. A click holds the
 * counters; a failure releases them at once, a completed purchase only when the flight in
 * ShowPurchase has ended. The opener's action runs on a close request or on the back key.
 */
#include "game/shop/ui/secretroom/SecretRoomShopWindow.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/ShopSignals.h"
#include "game/framework/Signals.h"
#include "game/shop/ui/secretroom/SecretRoomShopAnimation.h"
#include "game/shop/ui/secretroom/SecretRoomShopItem.h"

namespace hollyfen {
namespace {

constexpr Seconds ContentFade = 0.5s;

void HoldRoomCounters(bool hold) {
    Signals::Fire(SecretRoomShopAnimationSignal{hold});
}

}  // namespace

HOLLYFEN_COMPONENT(SecretRoomShopWindow);

void SecretRoomShopWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("shopItems", shopItems);
    fields("contentAnimator", content);
    fields("shopAnimation", shopAnimation);
    fields("closeButton", closeButton);
}

void SecretRoomShopWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    _callback = args.GetOr<Action>(0);
    _targetPanel = args.GetOr<Weak<Node>>(1);
    for (const auto& item : shopItems) {
        item->buttonClickedEvent.Add(*this, [] { HoldRoomCounters(true); });
        item->onPurchasedFailedEvent.Add(*this, [] { HoldRoomCounters(false); });
        item->onPurchaseCompletedEvent.Add(*this, &SecretRoomShopWindow::ShowPurchase);
    }
}

Task<> SecretRoomShopWindow::ShowPurchase(const Node& picture) {
    // Stays off until the content has faded back in, so this button cannot close the window in the
    // middle of the flight.
    closeButton->SetInteractable(false);
    // Not awaited: the content fades out while the animation is already starting.
    Tween::Fade(*content, 0.0F, ContentFade);
    co_await shopAnimation->StartAnimation(picture, _targetPanel.Get(), [] {
        HoldRoomCounters(false);
        Signals::Fire<OnInappPurchaseComplete>();
    });
    co_await Tween::Fade(*content, 1.0F, ContentFade);
    closeButton->SetInteractable(true);
}

void SecretRoomShopWindow::OnCloseRequested() {
    AnimatedWindow::OnCloseRequested();
    // Swapped for null before it runs, so the action runs at most once, even if a close request
    // and Back follow each other.
    RunIfSet(std::exchange(_callback, nullptr));
}

void SecretRoomShopWindow::Back() {
    AnimatedWindow::Back();
    RunIfSet(std::exchange(_callback, nullptr));
}

}  // namespace hollyfen
