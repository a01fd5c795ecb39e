#include "core/async/Wait.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/slot/ui/overlays/SlotEnergyAnimation.h"

// The quiz's variant of the energy overlay lives beside the overlay it varies. No part of the game opens its window.

namespace hollyfen {
namespace {

/// The energy overlay whose icons fly only to be seen: the energy is in the wallet already, and stays as it is.
class TrueFalseRewardAnimation final : public SlotEnergyAnimation {
private:
    Task<> FinalAnimation() override {
        co_await FlyIcons({});
        co_await Delay(ClosingPause);
    }
};

/// Hosts the quiz's energy overlay. Takes the amount, the place it flies to on screen, and the VIP points.
class TrueFalseRewardAnimationWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("animation", animation);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        Show(args.GetOr<BigInteger>(0),
             args.TryGet<int>(2) != nullptr ? std::optional(args.Get<int>(2)) : std::nullopt);
    }

private:
    Task<> Show(BigInteger amount, std::optional<int> vipPoints) {
        co_await animation->Play({.amount = std::move(amount), .vipPoints = vipPoints});
        Close();
    }

    Ref<TrueFalseRewardAnimation> animation;
};

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseRewardAnimation);
HOLLYFEN_COMPONENT(TrueFalseRewardAnimationWindow);

}  // namespace hollyfen
