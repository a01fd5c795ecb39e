#include "game/locations/ui/dialog/RewardsView.h"

#include "core/async/Wait.h"
#include "engine/ui/Image.h"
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
    for (int heart = 0; heart < itemsCount; ++heart) {
        FlyHeart();
        co_await Delay(delay);
    }
    co_await Delay(flyDuration);
    co_await PopScale(*sourceImg, PopPeak, 0.27s, 0.2s);
}

Task<> RewardsView::FlyHeart() {
    auto& heart = rewardItemSource.Instantiate<Dialogs::RewardItem>(*source);
    co_await heart.Fly(target->WorldPosition(), flyDuration, false);
    heart.GetNode().Destroy();
    PopScale(*target, 1.05F, 0.2s, 0.4s);
    sourceImg->SetAlpha(0.0F);
    AudioCommands::Play(heartClip);
}

}  // namespace hollyfen
