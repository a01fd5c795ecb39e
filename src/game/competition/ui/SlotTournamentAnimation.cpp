#include <utility>

#include "engine/ui/Label.h"
#include "game/common/ui/IconFlightAnimation.h"
#include "game/framework/ui/SmartTagManager.h"

namespace hollyfen {
namespace {

constexpr std::string_view ButtonTag = "tournament_button";
constexpr Seconds BackgroundOut = 0.3s;
constexpr Seconds CounterGrow = 0.25s;
constexpr Seconds CounterRise = 1s;
constexpr Seconds CounterFade = 1s;

/// Tournament points as a full-screen show: a gold bar grows in the middle, its copies fly one by one to a copy of the
/// tournament's button above the dimmed screen, then the bar itself, and the total rises from beside the button.
class SlotTournamentAnimation final : public IconFlightAnimation {
public:
    void Describe(Fields& fields) override {
        IconFlightAnimation::Describe(fields);
        fields("buttonCopy", buttonCopy);
        fields("counter", counter);
        fields("counterPositionShiftLength", counterPositionShiftLength);
    }

protected:
    void OnCreated() override {
        IconFlightAnimation::OnCreated();
        _counterHome = counter->GetNode().Position();
    }

    Task<> Animate(Parameters parameters, Action /*addRewardCallback*/) override {
        // Over the button where it stands, so that the dimmed screen leaves it lit.
        if (const Node* button = FindTagged(ButtonTag)) {
            buttonCopy->SetWorldPosition(button->WorldPosition());
        }
        counter->SetAlpha(0.0F);
        Task<> total;
        bool landed = false;
        co_await FlyIcons(parameters.amount, [this, &total, &landed, amount = parameters.amount] {
            if (!std::exchange(landed, true)) {
                total = ShowTotal(amount);
            }
        });
        co_await total;
        co_await FadeBackground(BackgroundOut);
    }

private:
    Task<> ShowTotal(BigInteger amount) {
        Node& node = counter->GetNode();
        counter->SetText(GetLocalizedString(amount));
        counter->SetAlpha(1.0F);
        node.SetPosition(_counterHome);
        node.SetScale(0.0F);
        co_await Tween::Scale(node, 1.0F, CounterGrow);
        co_await Tween::MoveY(node, _counterHome.y + counterPositionShiftLength, CounterRise);
        co_await Tween::Fade(*counter, 0.0F, CounterFade);
    }

    Ref<Node> buttonCopy;
    /// Beside the button's copy.
    Ref<Label> counter;
    float counterPositionShiftLength = 100.0F;
    Vec2 _counterHome;
};

HOLLYFEN_COMPONENT(SlotTournamentAnimation);

}  // namespace
}  // namespace hollyfen
