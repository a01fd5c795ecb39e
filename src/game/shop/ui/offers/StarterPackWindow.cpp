/*
 * Fills in the pack's fixed amounts, hands the product to the store button and follows the
 * purchase through that button's callbacks. A tap blocks closing, a failure lifts the block, and a
 * completion grants the pack before it plays the two overlays, announces the purchase and closes
 * the window.
 */
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ShopSignals.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/shop/WeeklyOffer.h"
#include "game/shop/WeeklyOfferPurchases.h"

namespace hollyfen {

/// Sells the starter pack, once. Its one argument is the pack's offer. The pack is paid as the store completes the
/// purchase; the overlays only show it arriving.
class StarterPackWindow final : public AnimatedWindow {
public:
    static constexpr std::string_view ProductId = WeeklyOfferPurchases::StarterPackProductId;

    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("moneyRewardText", moneyRewardText);
        fields("energyRewardText", energyRewardText);
        fields("buyButton", buyButton);
        fields("windowContent", windowContent);
        fields("moneyAnimation", moneyAnimation);
        fields("energyAnimation", energyAnimation);
    }

    // The amounts come from the same constants that the overlays use later, so the labels and the
    // animation agree. The offer in the arguments is passed to the base class and not read here.
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        moneyRewardText->SetText(FormatThousands(WeeklyOfferPurchases::StarterPackMoney));
        energyRewardText->SetText(std::to_string(WeeklyOfferPurchases::StarterPackEnergy));
        buyButton->Init(std::string(ProductId));
        buyButton->onPurchaseComplete.Add(*this, &StarterPackWindow::OnPurchaseCompleted);
        buyButton->GetButton().onClick.Add(*this, [this] { _purchasing = true; });
        buyButton->onPurchaseFailed.Add(*this, [this] { _purchasing = false; });
    }

private:
    void OnCloseRequested() override {
        if (!_purchasing) {
            AnimatedWindow::OnCloseRequested();
        }
    }

    // Grants before the first wait, so the pack does not depend on the overlays being played to
    // their end. The flag is set again because completion arrives through its own callback,
    // whatever the last tap or failure left behind.
    Task<> OnPurchaseCompleted() {
        _purchasing = true;
        GetManager<WeeklyOfferPurchases>().GrantStarterPack();
        // Hides the offer itself so that the overlays play without it behind them.
        windowContent->SetActive(false);
        co_await moneyAnimation->Play({.amount = WeeklyOfferPurchases::StarterPackMoney, .displayOnly = true});
        co_await energyAnimation->Play({.amount = WeeklyOfferPurchases::StarterPackEnergy, .displayOnly = true});
        Signals::Fire<OnInappPurchaseComplete>();
        // Must come before Close, since OnCloseRequested ignores requests while the flag is set.
        _purchasing = false;
        Close();
    }

    Ref<Label> moneyRewardText;
    Ref<Label> energyRewardText;
    Ref<InAppPurchaseButton> buyButton;
    Ref<Node> windowContent;
    Ref<SlotAnimation> moneyAnimation;
    Ref<SlotAnimation> energyAnimation;

    /// From the tap on the price until the purchase has failed, or the pack has been shown arriving.
    bool _purchasing = false;
};

HOLLYFEN_COMPONENT(StarterPackWindow);

}  // namespace hollyfen
