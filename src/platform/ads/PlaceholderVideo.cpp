/*
 * Shows a timed clip on the stage and reports through a task whether it ran to its end. Play
 * creates the component and returns the task of its completion. The end of the duration completes
 * it with true and the skip button with false, both by way of End.
 */
#include "platform/ads/PlaceholderVideo.h"

#include <cmath>

#include "core/async/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(PlaceholderVideo);

Task<bool> PlaceholderVideo::Play() {
    Stage& stage = Stage::Current();
    auto& video = Prefab::Parse("Platform/PlaceholderVideo").Instantiate<PlaceholderVideo>(stage.Root());
    stage.KeepAcrossScenes(video.GetNode());
    return video._ended.GetTask();
}

void PlaceholderVideo::Describe(Fields& fields) {
    fields("duration", duration);
    fields("progress", progress);
    fields("countdown", countdown);
    fields("skipButton", skipButton);
}

void PlaceholderVideo::OnCreated() {
    skipButton->onClick.Add(*this, [this] { End(false); });
}

void PlaceholderVideo::OnUpdate() {
    _elapsed += Scheduler::Current().RealDeltaTime();
    if (_elapsed >= duration) {
        End(true);
        return;
    }
    progress->SetFillAmount(static_cast<float>(_elapsed / duration));
    // The seconds left are rounded up: 3.2 of 5 elapsed leave 1.8, which shows as 2, so the count
    // stays above 0 while the clip runs.
    countdown->SetText(Translate("Video/RewardIn", std::ceil((duration - _elapsed).count())));
}

void PlaceholderVideo::End(bool watched) {
    GetNode().Destroy();
    _ended.Complete(watched);
}

}  // namespace hollyfen
