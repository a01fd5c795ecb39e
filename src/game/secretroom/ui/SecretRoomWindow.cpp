#include "core/math/BigInteger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/SeasonalPacks.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/framework/DataStorage.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/secretroom/SecretRoomRules.h"

namespace hollyfen {
namespace {

/// The door of the secret room for a player whom it has not let in yet: one visit for coins. Takes the action that
/// leads in once paid.
class SecretRoomWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("_moneyRequired", moneyRequired);
        fields("button", button);
        fields("price", price);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _callback = args.GetOr<Action>(0);
        button->onClick.Add(*this, &SecretRoomWindow::OnClick);
        // The button reads the price that it takes, grouped as the player's language groups numbers.
        price->SetText(FormatCounter(BigInteger(moneyRequired)));
    }

private:
    void OnClick() {
        // A second tap while the window goes is the same visit.
        if (IsClosing()) {
            return;
        }
        const BigInteger missing = SecretRoomRules::PayForVisit(GetManager<TavelWallet>(), GetManager<DataStorage>(),
                                                                BigInteger(moneyRequired));
        if (missing == BigInteger(0)) {
            RunIfSet(std::exchange(_callback, nullptr));
        } else if (!SeasonalPacks::TryOffer(SeasonalPacks::Shortfall::Coins)) {
            Windows().Open(WindowsList::OutOfMoneyWindow, {missing});
        }
        Close();
    }

    int moneyRequired = 0;
    Ref<Button> button;
    Ref<Label> price;
    Action _callback;
};

}  // namespace

HOLLYFEN_COMPONENT(SecretRoomWindow);

}  // namespace hollyfen
