#include "game/shop/ui/shopwindow/FreeShopButton.h"

#include "core/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/DataStorage.h"
#include "game/framework/config/ConfigManager.h"
#include "game/shop/InappShopConfig.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(FreeMoneyShopButton);
HOLLYFEN_COMPONENT(FreeEnergyShopButton);

void FreeShopButton::Describe(Fields& fields) {
    fields("text", text);
    fields("rewardAnimation", rewardAnimation);
}

void FreeShopButton::OnStarted() {
    GetNode().Require<Button>().onClick.Add(*this, &FreeShopButton::OnClicked);
    const auto stored = GetManager<DataStorage>().TryGetData<DateTime>(_nextDateKey);
    _nextDate = stored && *stored != DateTime() ? *stored : Clock::Now();
    CountDown();
}

void FreeShopButton::CountDown() {
    Countdown::On(*text).CountTo(_nextDate, [this] {
        Countdown::On(*text).Stop();
        _available = true;
        text->SetText(Translate(AvailableTextKey));
    });
}

void FreeShopButton::OnClicked() {
    if (!_available) {
        return;
    }
    _available = false;
    _nextDate = Clock::Now() + TimeSpan::FromHours(CooldownHours);
    GetManager<DataStorage>().PutData(_nextDateKey, _nextDate);
    // Taken, so credited at once: the overlay only shows it arriving.
    const BigInteger reward = Reward();
    GetManager<TavelWallet>().Increase(_currency, reward);
    rewardAnimation->StartAnimation({}, {}, {.amount = reward, .displayOnly = true});
    CountDown();
}

FreeMoneyShopButton::FreeMoneyShopButton() : FreeShopButton(NextDateKey, TavelCurrencyType::Money) {}

BigInteger FreeMoneyShopButton::Reward() const {
    const auto shop = GetManager<ConfigManager>().TryGetConfig<InappShopConfig>(InappShopConfig::ConfigName);
    return shop ? GetShopFreeMoney(*shop, GetManager<LocationsProgress>().PlayerLocationLevel()) : BigInteger();
}

FreeEnergyShopButton::FreeEnergyShopButton() : FreeShopButton(NextDateKey, TavelCurrencyType::Energy) {}

}  // namespace hollyfen
