/*
 * Runs a two-page window as a small state machine held in _page: Purchase, then Turning while the
 * pages swap, then Watch, and None once a reward plays or the window closes. Close requests, watch
 * clicks and finished videos are each checked against _page first, so one that arrives in the
 * wrong state does nothing. Subclasses set the purchase offer and supply PayVideo.
 */
#include "game/slot/ui/refill/OutOfCurrencyWindow.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowAnimators.h"
#include "game/server/ads/VideoAd.h"
#include "game/server/ads/VideoAdCooldownManager.h"
#include "platform/Device.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

void OutOfCurrencyWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("contentPurchase", contentPurchase);
    fields("contentWatch", contentWatch);
    fields("windowContentAnimator", windowContentAnimator);
    fields("amountText", amountText);
    fields("iapButton", iapButton);
    fields("watchAmountText", watchAmountText);
    fields("watchAmountTextAlias", watchAmountTextAlias);
    fields("watchButton", watchButton);
}

void OutOfCurrencyWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    // Read once at opening, so the amount on the label is the amount later passed to PayVideo. A
    // ladder without a current amount gives 0.
    _videoReward = WatchLadder::For(_kind).CurrentAmount().value_or(0);
    watchAmountText->SetText(Translate(watchAmountTextAlias, _videoReward));
    watchButton->onClick.Add(*this, &OutOfCurrencyWindow::OnWatchButtonClicked);
    Signals::Subscribe<VideoAd::OnAdCompleted>(*this, &OutOfCurrencyWindow::OnVideoCompleted);
}

void OutOfCurrencyWindow::OnCloseRequested() {
    // During a cooldown there is no video to offer, so the first request closes the window. In
    // Turning and None neither branch runs and the request is ignored.
    if (_page == Page::Purchase && !GetManager<VideoAdCooldownManager>().IsOnCooldown(_kind)) {
        TurnPage();
    } else if (_page == Page::Purchase || _page == Page::Watch) {
        CloseForGood();
    }
}

void OutOfCurrencyWindow::CloseForGood() {
    // Leaving Turning here also stops a TurnPage that is still waiting for its animation from
    // showing the watch page.
    _page = Page::None;
    if (!IsClosing()) {
        // Calls the base version directly, because this class's override ignores requests once the
        // page is None.
        AnimatedWindow::OnCloseRequested();
    }
}

void OutOfCurrencyWindow::Offer(std::string productId, const BigInteger& amount) const {
    iapButton->Init(std::move(productId));
    amountText->SetText(FormatGain(amount));
}

Task<> OutOfCurrencyWindow::HidePages() {
    // Set before the wait, so that closing and watching are already refused while the content
    // animates away.
    _page = Page::None;
    co_await PlayExit();
    windowContentAnimator->SetActive(false);
}

Task<> OutOfCurrencyWindow::TurnPage() {
    _page = Page::Turning;
    co_await PlayExit();
    // A finished purchase can move the page on while the exit plays, and then the watch page must
    // stay hidden.
    if (_page == Page::Turning) {
        _page = Page::Watch;
        contentPurchase->SetActive(false);
        contentWatch->SetActive(true);
        windowContentAnimator->Appear({});
    }
}

Task<> OutOfCurrencyWindow::PlayExit() {
    const Completion<> gone;
    // The callback holds its own copy of the completion, since this function returns before the
    // animation ends.
    windowContentAnimator->Disappear([gone] { gone.Complete(); });
    return gone.GetTask();
}

void OutOfCurrencyWindow::OnWatchButtonClicked() const {
    if (_page != Page::Watch) {
        return;
    }
    if (Device::Current().isOnline) {
        GetManager<VideoAd>().Show();
    } else {
        Windows().Open(WindowsList::ConnectionLostWindow);
    }
}

Task<> OutOfCurrencyWindow::OnVideoCompleted() {
    // The signal is not addressed to one window, so a video that ends while another page is up
    // pays nothing here. HidePages leaves Watch at once, which also keeps a second signal from
    // paying twice.
    if (_page != Page::Watch) {
        co_return;
    }
    WatchLadder::NoteOutOfCurrencyVideo(_kind);
    co_await HidePages();
    co_await PayVideo(_videoReward, WatchLadder::For(_kind));
    CloseForGood();
}

}  // namespace hollyfen
