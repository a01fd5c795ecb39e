#include "game/competition/ui/TournamentItemsAnimation.h"

#include <algorithm>
#include <vector>

#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/ui/SmartTagManager.h"

namespace hollyfen {
namespace {

constexpr float IconPeak = 1.2F;
constexpr float TextPeak = 1.3F;
constexpr float LightHigh = 1.2F;
constexpr float LightLow = 0.8F;
constexpr Seconds LightBeat = 0.5s;
constexpr Seconds FadeOut = 1s;

}  // namespace

void TournamentItemsAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("tournamentImage", tournamentImage);
    fields("tournamentText", tournamentText);
    fields("fxLight1", fxLight1);
    fields("fxLight2", fxLight2);
}

void TournamentItemsAnimation::StartAnimation(Action /*callback*/, Action /*addRewardCallback*/,
                                              Parameters parameters) {
    Animate(std::move(parameters), {});
}

Task<> TournamentItemsAnimation::Animate(Parameters parameters, Action /*addRewardCallback*/) {
    ++_running;
    for (Node* light : {fxLight1.Get(), fxLight2.Get()}) {
        light->SetScale(Vec2::All(1.0F));
    }
    tournamentImage->GetNode().SetScale(Vec2::All(0.0F));
    tournamentText->GetNode().SetScale(Vec2::All(0.0F));
    tournamentImage->SetAlpha(1.0F);
    tournamentText->SetAlpha(1.0F);
    tournamentText->SetText("+" + parameters.amount.ToString());
    SetActive(true);

    std::vector<Sequence> pulses;
    for (Node* light : {fxLight1.Get(), fxLight2.Get()}) {
        const Sequence& pulse = pulses.emplace_back(*this);
        pulse.Append(Tween::Scale(*light, LightHigh, LightBeat)).Append(Tween::Scale(*light, LightLow, LightBeat));
        pulse.SetLoops(Tween::Forever);
    }
    co_await Sequence(*this)
        .Append(Tween::Scale(tournamentImage->GetNode(), IconPeak, 0.2s))
        .Append(Tween::Scale(tournamentImage->GetNode(), 1.0F, 0.1s))
        .Append(Tween::Scale(tournamentText->GetNode(), TextPeak, 0.4s))
        .Append(Tween::Scale(tournamentText->GetNode(), 1.0F, 0.2s));
    Tween::Fade(*tournamentText, 0.0F, FadeOut);
    co_await Tween::Fade(*tournamentImage, 0.0F, FadeOut);
    for (const Sequence& pulse : pulses) {
        pulse.Kill();
    }
    if (--_running == 0) {
        SetActive(false);
        OnComplete();
    }
}

HOLLYFEN_COMPONENT(TournamentItemsAnimation);

namespace {

constexpr Seconds BackgroundIn = 0.5s;
constexpr Seconds BackgroundOut = 0.3s;
constexpr Seconds BetweenItems = 0.3s;
constexpr Seconds CounterGrow = 0.25s;
constexpr Seconds CounterRise = 1s;

/// A full-screen show of tournament points: a gold bar grows, copies of its item fly one by one to the tournament's
/// button, then the bar itself, and the total rises from a counter beside the button and fades.
class SlotTournamentAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override {
        SlotAnimation::Describe(fields);
        fields("goldBar", goldBar);
        fields("flyItem", flyItem);
        fields("counter", counter);
        fields("intermediatePoint", intermediatePoint);
        fields("maxFlyItemsCount", maxFlyItemsCount);
        fields("flyDuration", flyDuration);
        fields("counterPositionShiftLength", counterPositionShiftLength);
    }

protected:
    Task<> Animate(Parameters parameters, Action /*addRewardCallback*/) override {
        const Node* button = FindTagged("tournament_button");
        counter->SetAlpha(0.0F);
        co_await Show(BackgroundIn);
        if (button == nullptr) {
            co_await FadeBackground(BackgroundOut);
            co_return;
        }
        const Vec2 target = button->WorldPosition();
        counter->GetNode().SetWorldPosition(target + Vec2{0.0F, counterPositionShiftLength});
        co_await PopScale(*goldBar, PopPeak, 0.27s, 0.2s);
        const FlightToCounter flight{.duration = flyDuration, .bend = 0.5F};
        const int copies = std::min(maxFlyItemsCount, std::max(parameters.amount.ToInt32(), 1)) - 1;
        Task<> firstLanding;
        for (int copy = 0; copy < copies; ++copy) {
            Node& item = Clone(*flyItem, GetNode());
            item.SetActive(true);
            item.SetWorldPosition(goldBar->WorldPosition());
            const Tween way = FlyAlong(item, target, flight, intermediatePoint.Get());
            way.OnComplete(*this, [&item] { item.Destroy(); });
            if (copy == 0) {
                firstLanding = ShowTotal(way, parameters.amount);
            }
            co_await Delay(BetweenItems);
        }
        Tween::Scale(*goldBar, 0.5F, flyDuration);
        const Tween last = FlyAlong(*goldBar, target, flight, intermediatePoint.Get());
        if (copies == 0) {
            firstLanding = ShowTotal(last, parameters.amount);
        }
        co_await last;
        goldBar->SetActive(false);
        co_await firstLanding;
        co_await FadeBackground(BackgroundOut);
    }

private:
    Task<> ShowTotal(Tween landing, BigInteger total) {
        co_await landing;
        counter->SetText("+" + total.ToString());
        counter->SetAlpha(1.0F);
        Node& node = counter->GetNode();
        node.SetScale(Vec2::All(0.0F));
        co_await Tween::Scale(node, 1.0F, CounterGrow);
        co_await Tween::MoveY(node, node.Position().y + counterPositionShiftLength, CounterRise);
        co_await Tween::Fade(*counter, 0.0F, CounterRise);
    }

    Ref<Node> goldBar;
    Ref<Node> flyItem;
    Ref<Label> counter;
    OptionalRef<Node> intermediatePoint;
    int maxFlyItemsCount = 10;
    Seconds flyDuration = 0.6s;
    float counterPositionShiftLength = 100.0F;
};

HOLLYFEN_COMPONENT(SlotTournamentAnimation);

}  // namespace

}  // namespace hollyfen
