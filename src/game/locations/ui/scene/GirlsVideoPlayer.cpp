#include "game/locations/ui/scene/GirlsVideoPlayer.h"

#include "engine/skeleton/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "game/common/LocationSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioManager.h"
#include "game/tutorial/InputBlocker.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 1s;

}  // namespace

HOLLYFEN_COMPONENT(GirlsVideoPlayer);

void GirlsVideoPlayer::OnCreated() {
    auto* player = GetNode().GetComponent<ClipPlayer>();
    if (player == nullptr) {
        SetActive(false);
        return;
    }
    ManagersHolder::AddManager(*this);

    auto& storage = GetManager<DataStorage>();
    if (storage.TryGetData<bool>(VideoShowedKey).value_or(false)) {
        SetActive(false);
        return;
    }
    storage.PutData(VideoShowedKey, true);
    GetManager<AudioManager>().SetVolume(0.0F);
    GetManager<InputBlocker>().SetRaycastLayer();
    player->onEnded.Add(*this, &GirlsVideoPlayer::OnVideoEnded);
    player->Play(videoClip);
    _isPlaying = true;
}

void GirlsVideoPlayer::OnVideoEnded() {
    GetManager<InputBlocker>().SetDefaultRaycastLayer();
    GetManager<AudioManager>().SetVolume(1.0F);
    GetNode().SetInteractive(false);
    Tween::Fade(GetNode(), 0.0F, FadeTime).OnComplete(*this, [this] { SetActive(false); });
    _isPlaying = false;
    Signals::Fire<VideoPlayedSignal>();
}

void GirlsVideoPlayer::Describe(Fields& fields) {
    fields("videoClip", videoClip);
}

}  // namespace hollyfen
