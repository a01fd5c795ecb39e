#pragma once

#include <string_view>

#include "core/math/BigInteger.h"
#include "core/time/DateTime.h"
#include "core/wire/TavelCurrencyType.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;
class SlotAnimation;

/// A gift of the shop that can be taken once a day. The next date is stored, so the wait goes on across restarts.
class FreeShopButton : public Component {
public:
    static constexpr std::string_view AvailableTextKey = "Buttons/Free";
    static constexpr double CooldownHours = 24;

    void Describe(Fields& fields) override;

    bool IsAvailable() const { return _available; }

protected:
    FreeShopButton(std::string_view nextDateKey, TavelCurrencyType currency)
        : _nextDateKey(nextDateKey), _currency(currency) {}

    virtual BigInteger Reward() const = 0;

private:
    void OnStarted() override;
    void CountDown();
    void OnClicked();

    Ref<Label> text;
    Ref<SlotAnimation> rewardAnimation;

    std::string_view _nextDateKey;
    TavelCurrencyType _currency;
    bool _available = false;
    DateTime _nextDate;
};

/// Coins at the player's level, as the shop's configuration says.
class FreeMoneyShopButton final : public FreeShopButton {
public:
    static constexpr std::string_view NextDateKey = "FreeMoneyNextDate";

    FreeMoneyShopButton();

private:
    BigInteger Reward() const override;
};

class FreeEnergyShopButton final : public FreeShopButton {
public:
    static constexpr std::string_view NextDateKey = "FreeEnergyNextDate";
    static constexpr int RewardAmount = 1;

    FreeEnergyShopButton();

private:
    BigInteger Reward() const override { return RewardAmount; }
};

}  // namespace hollyfen
