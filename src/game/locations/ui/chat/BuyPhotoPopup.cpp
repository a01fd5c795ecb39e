#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/SeasonalPacks.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Sells the blurred photos of one chat for coins. It is opened with the price, and what to do once it is paid.
class BuyPhotoPopup final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("price", price);
        fields("buyButton", buyButton);
        fields("purchaseClip", purchaseClip);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _price = args.Get<int>(0);
        _onPurchase = args.GetOr<Action>(1);
        price->SetText(FormatGrouped(_price, {.groupSeparator = " "}));
        buyButton->onClick.Add(*this, &BuyPhotoPopup::Buy);
    }

private:
    void Buy() {
        // The button can still be hit while the window shrinks away.
        if (IsClosing()) {
            return;
        }
        const BigInteger missing = _price - _wallet->GetCurrency(TavelCurrencyType::Money);
        if (missing <= 0) {
            _wallet->Decrease(TavelCurrencyType::Money, _price);
            AudioCommands::Play(purchaseClip);
            RunIfSet(_onPurchase);
            Close();
        } else if (!SeasonalPacks::TryOffer(SeasonalPacks::Shortfall::Coins)) {
            Windows().Open(WindowsList::OutOfMoneyWindow, {missing});
        }
    }

    Ref<Label> price;
    Ref<Button> buyButton;
    AudioClip purchaseClip;

    GameManagerReference<TavelWallet> _wallet;
    BigInteger _price;
    Action _onPurchase;
};

}  // namespace

HOLLYFEN_COMPONENT(BuyPhotoPopup);

}  // namespace hollyfen
