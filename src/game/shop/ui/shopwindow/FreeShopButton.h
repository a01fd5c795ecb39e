#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/shop/FreeShopGift.h"

namespace hollyfen {

class Label;
class SlotAnimation;

/// Shows a gift of the shop that can be taken once a day, and the wait until it comes back.
class FreeShopButton : public Component {
public:
    static constexpr std::string_view AvailableTextKey = "Buttons/Free";

    void Describe(Fields& fields) override;

    bool IsAvailable() const { return _available; }

protected:
    explicit FreeShopButton(FreeShopGift gift) : _gift(gift) {}

private:
    void OnStarted() override;
    void CountDown();
    void OnClicked();

    Ref<Label> text;
    Ref<SlotAnimation> rewardAnimation;

    FreeShopGift _gift;
    bool _available = false;
};

class FreeMoneyShopButton final : public FreeShopButton {
public:
    FreeMoneyShopButton() : FreeShopButton(FreeShopGift::Money()) {}
};

class FreeEnergyShopButton final : public FreeShopButton {
public:
    FreeEnergyShopButton() : FreeShopButton(FreeShopGift::Energy()) {}
};

}  // namespace hollyfen
