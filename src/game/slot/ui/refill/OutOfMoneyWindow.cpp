#include <string>

#include "game/common/InappShopConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/slot/CoinOffer.h"
#include "game/slot/ui/refill/OutOfCurrencyWindow.h"

namespace hollyfen {
namespace {

CoinOffer OfferFor(const BigInteger& shortfall) {
    const ConfigManager& configs = GetManager<ConfigManager>();
    return ChooseCoinOffer(configs.TryGetConfig<OutOfMoneyConfig>(OutOfMoneyConfig::ConfigName).value(),
                           configs.TryGetConfig<InappShopConfig>(InappShopConfig::ConfigName).value(),
                           GetManager<LocationsProgress>().PlayerLocationLevel(), shortfall);
}

/// Offers a coin pack that covers what the player is short of. Its arguments, all optional, are the shortfall, whether
/// the VIP button shows, and the smart tag of a place for the coin counter.
class OutOfMoneyWindow final : public OutOfCurrencyWindow {
public:
    OutOfMoneyWindow() : OutOfCurrencyWindow(VideoCooldownObjectType::Money) {}

    void Describe(Fields& fields) override {
        OutOfCurrencyWindow::Describe(fields);
        fields("moneyAnimation", moneyAnimation);
        fields("vipButton", vipButton);
        fields("currencyView", currencyView);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        OutOfCurrencyWindow::Init(windows, args);
        if (const bool* shown = args.TryGet<bool>(1); shown != nullptr && vipButton) {
            vipButton->SetActive(*shown);
        }
        _counterPlaceTag = args.GetOr<std::string>(2);

        const CoinOffer offer = OfferFor(args.GetOr<BigInteger>(0, args.GetOr<int>(0)));
        Offer(offer.productId, offer.coins);
        iapButton->offer = CoinPackOffer::OutOfCoins;
        iapButton->onPurchaseComplete.Add(*this, [this, coins = offer.coins] { ShowPurchase(coins); });
    }

private:
    void OnStarted() override {
        if (const Node* place = FindTagged(_counterPlaceTag)) {
            currencyView->SetWorldPosition(place->WorldPosition());
        }
    }

    Task<> ShowPurchase(BigInteger coins) {
        // The purchase path has paid the coins by the time the window hears of it; the overlay only shows them.
        HidePages();
        co_await moneyAnimation->Play({.amount = coins, .displayOnly = true});
        // The VIP club keeps a pack's points back until its coins have been seen to arrive.
        Signals::Fire<OnInappPurchaseComplete>();
        CloseForGood();
    }

    Task<> PayVideo(BigInteger amount, WatchLadder ladder) override {
        return moneyAnimation->Play({amount}, Guarded(*this, [this, amount, ladder] {
                                        _wallet->Increase(TavelCurrencyType::Money, amount);
                                        ladder.Advance();
                                        Signals::Fire<FreeMoneyButtonUpdatedSignal>();
                                    }));
    }

    Ref<SlotAnimation> moneyAnimation;
    OptionalRef<Node> vipButton;
    Ref<Node> currencyView;
    GameManagerReference<TavelWallet> _wallet;
    std::string _counterPlaceTag;
};

HOLLYFEN_COMPONENT(OutOfMoneyWindow);

}  // namespace
}  // namespace hollyfen
