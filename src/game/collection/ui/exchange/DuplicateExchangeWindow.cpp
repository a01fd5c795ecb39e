/*
 * Holds the two windows of the duplicate exchange. The first reads the config, the star balance
 * and the time of the last purchase once, in Init, and gives each offer view a callback that leads
 * to Buy. After that only the cooldown overlay is refreshed, on every update. A successful
 * purchase opens the chest window and closes this one, so the values read in Init need no refresh.
 * The second window is opened from an offer's info button and shows the texts it is given.
 */
#include <string>
#include <vector>

#include "core/time/Clock.h"
#include "engine/ui/Label.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/exchange/DuplicateExchange.h"
#include "game/collection/ui/exchange/DuplicateExchangeItem.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/Countdown.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

/// A day at most: hours and minutes.
constexpr std::string_view CooldownPattern = "hh:mm";

/// Trades duplicate stars for a chest of coins and energy, once a day.
class DuplicateExchangeWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("starCode", starCode);
        fields("youHave", youHave);
        fields("currentAmount", currentAmount);
        fields("disabledRoot", disabledRoot);
        fields("timer", timer);
        fields("items", items);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // Without a config the default one is used, and the loop over the offers below is bound by
        // its list.
        _duplicateExchangeConfig = _configManager->TryGetConfig<DuplicateExchangeConfig>("DuplicateExchangeConfig")
                                       .value_or(DuplicateExchangeConfig{});
        for (const Ref<LocalizedText>& text : youHave) {
            text->SetKey("Duplicate/YouHave", "");
        }
        _currencyAmount = _tavelWallet->GetCurrency(TavelCurrencyType::DuplicateStars).ToInt32Clamped();
        for (const Ref<Label>& text : currentAmount) {
            text->SetText(std::to_string(_currencyAmount) + starCode);
        }
        _lastCollected = LastDuplicatePurchase();
        Countdown& countdown = Countdown::On(*timer);
        countdown.SetPattern(CooldownPattern);
        countdown.CountTo(_lastCollected + TimeSpan::FromDays(1));
        const int level = _locations->MaxLocationIndex();
        // Stops at the shorter list: with three views and four configured offers the fourth offer
        // is not shown, and with fewer offers the spare views are left as they were.
        for (std::size_t index = 0; index < items.size() && index < _duplicateExchangeConfig.items.size(); ++index) {
            const auto& item = _duplicateExchangeConfig.items[index];
            // A balance equal to the price is enough. The callback captures the index by value,
            // because the loop variable has moved on by the time of a click.
            items[index]->Init(item, IsDuplicateOfferOpen(item, level), _currencyAmount >= item.price,
                               Guarded(*this, [this, index] { Buy(index); }));
        }
        // Sets the overlay at once, so that the first picture does not depend on an update having
        // run.
        ShowCooldown();
    }

private:
    void OnUpdate() override { ShowCooldown(); }

    void ShowCooldown() const { disabledRoot->SetActive(!IsDuplicateExchangeOpen(_lastCollected, Clock::Now())); }

    void Buy(std::size_t index) {
        // A click can still arrive while the window is closing, and must not buy a second time.
        if (IsClosing()) {
            return;
        }
        const auto& item = _duplicateExchangeConfig.items.at(index);
        // The location index is read again at the click instead of reusing the one from Init. An
        // empty result means no purchase, and the window stays open.
        const auto purchase = BuyDuplicateOffer(item, _locations->MaxLocationIndex());
        if (!purchase) {
            return;
        }
        Windows().Open(WindowsList::ChestWithRewardsWindow, {item.chestId, purchase->rewards});
        Close();
    }

    std::string starCode;
    std::vector<Ref<LocalizedText>> youHave;
    std::vector<Ref<Label>> currentAmount;
    Ref<Node> disabledRoot;
    Ref<Label> timer;
    std::vector<Ref<DuplicateExchangeItem>> items;

    GameManagerReference<TavelWallet> _tavelWallet;
    GameManagerReference<ConfigManager> _configManager;
    GameManagerReference<LocationsProgress> _locations;
    int _currencyAmount = 0;
    DateTime _lastCollected;
    DuplicateExchangeConfig _duplicateExchangeConfig;
};

/// What an exchange offer may pay, beside its info button. Takes the button's position and the texts.
class DuplicateInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("root", root);
        fields("texts", texts);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // Both arguments are optional: if one is missing or of another type, the part it would set
        // stays as it was.
        if (const auto* position = args.TryGet<Vec2>(0)) {
            root->SetWorldPosition(*position);
        }
        if (const auto* given = args.TryGet<std::vector<std::string>>(1)) {
            for (std::size_t index = 0; index < given->size() && index < texts.size(); ++index) {
                texts[index]->SetText((*given)[index]);
            }
        }
    }

private:
    Ref<Node> root;
    std::vector<Ref<Label>> texts;
};

}  // namespace

// Both window classes have internal linkage and can be named only in this source file, so they are
// registered here.
HOLLYFEN_COMPONENT(DuplicateExchangeWindow);
HOLLYFEN_COMPONENT(DuplicateInfoWindow);

}  // namespace hollyfen
