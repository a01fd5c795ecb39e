#pragma once

#include <string>
#include <string_view>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/ads/VideoCooldownObject.h"
#include "game/slot/WatchLadder.h"

namespace hollyfen {

class Button;
class InAppPurchaseButton;
class Label;

/// Steps in when the player cannot pay. It offers a purchase, and at the first attempt to close it a video instead,
/// which pays the current step of the currency's ladder.
class OutOfCurrencyWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    void Back() override { Close(); }

protected:
    explicit OutOfCurrencyWindow(VideoCooldownObjectType kind) : _kind(kind) {}

    void OnCloseRequested() override;
    /// Closes whichever page is showing.
    void CloseForGood();

    void Offer(std::string productId, const BigInteger& amount) const;
    /// Clears the screen for a reward overlay. From here on only `CloseForGood` closes the window.
    Task<> HidePages();

    /// Runs with the pages hidden; the window closes afterwards.
    virtual Task<> PayVideo(BigInteger amount, WatchLadder ladder) = 0;

    Ref<InAppPurchaseButton> iapButton;

private:
    enum class Page { Purchase, Turning, Watch, None };

    Task<> TurnPage();
    Task<> PlayExit();
    void OnWatchButtonClicked() const;
    Task<> OnVideoCompleted();

    Ref<Node> contentPurchase;
    Ref<Node> contentWatch;
    Ref<WindowAnimator> windowContentAnimator;
    Ref<Label> amountText;
    Ref<Label> watchAmountText;
    std::string watchAmountTextAlias;
    Ref<Button> watchButton;

    VideoCooldownObjectType _kind;
    Page _page = Page::Purchase;
    BigInteger _videoReward;
};

}  // namespace hollyfen
