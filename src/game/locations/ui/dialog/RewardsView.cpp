/*
 * Launches a number of hearts at set intervals and waits for them by the clock, not by their
 * tweens. Each heart is its own instance, which lives from FlyHeart until it lands.
 */
#include "game/locations/ui/dialog/RewardsView.h"

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "game/locations/ui/dialog/RewardItem.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(RewardsView);

void RewardsView::Describe(Fields& fields) {
    fields("source", source);
    fields("target", target);
    fields("rewardItemSource", rewardItemSource);
    fields("sourceImg", sourceImg);
    fields("heartClip", heartClip);
    fields("delay", delay);
    fields("flyDuration", flyDuration);
}

Task<> RewardsView::Show(int itemsCount) {
    sourceImg->SetAlpha(1.0F);
    sourceImg->GetNode().SetScale(0.0F);
    const FlightToCounter hearts{.count = itemsCount, .interval = delay, .duration = flyDuration};
    FlyToCounter(*this, hearts, [this](int) { return FlyHeart(); });
    // Three hearts at the default times give 3 * 0.4 + 0.5 = 1.7 s. Changing the launch interval
    // or the flight time moves this wait too, as both use the same fields.
    co_await Delay(itemsCount * delay + flyDuration);
    co_await PopScale(*sourceImg, PopPeak, 0.27s, 0.2s);
}

Tween RewardsView::FlyHeart() {
    auto& heart = rewardItemSource.Instantiate<Dialogs::RewardItem>(*source);
    heart.SetActive(false);
    return Sequence(*this)
        .AppendCallback([&heart] { heart.SetActive(true); })
        .Append(heart.Fly(target->WorldPosition(), flyDuration, false))
        .AppendCallback([this, &heart] {
            heart.GetNode().Destroy();
            PopScale(*target, 1.05F, 0.2s, 0.4s);
            sourceImg->SetAlpha(0.0F);
            AudioCommands::Play(heartClip);
        });
}

}  // namespace hollyfen
