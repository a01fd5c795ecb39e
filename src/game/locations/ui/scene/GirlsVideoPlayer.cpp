#include "game/locations/ui/scene/GirlsVideoPlayer.h"

#include "engine/skeleton/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "game/common/InputBlocker.h"
#include "game/common/LocationSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioManager.h"
#include "game/locations/LocationsController.h"

namespace hollyfen {
namespace {

/// The film closes on a plain curtain, and the game fades in from it. Touches wait for the fade to end, so that the
/// first tap lands on what the player can see.
constexpr Seconds FadeTime = 0.6s;

}  // namespace

HOLLYFEN_COMPONENT(GirlsVideoPlayer);

void GirlsVideoPlayer::OnCreated() {
    auto* player = GetNode().GetComponent<ClipPlayer>();
    if (player == nullptr) {
        SetActive(false);
        return;
    }
    ManagersHolder::AddManager(*this);

    if (!GetManager<LocationsController>().TakeOpeningFilm()) {
        SetActive(false);
        return;
    }
    GetManager<AudioManager>().SetVolume(0.0F);
    GetManager<InputBlocker>().SetRaycastLayer();
    player->onEnded.Add(*this, &GirlsVideoPlayer::OnVideoEnded);
    player->Play(videoClip);
    _isPlaying = true;
}

void GirlsVideoPlayer::OnVideoEnded() {
    GetManager<InputBlocker>().SetDefaultRaycastLayer();
    GetManager<AudioManager>().SetVolume(1.0F);
    Tween::Fade(GetNode(), 0.0F, FadeTime).OnComplete(*this, [this] {
        GetNode().SetInteractive(false);
        SetActive(false);
    });
    _isPlaying = false;
    Signals::Fire<VideoPlayedSignal>();
}

void GirlsVideoPlayer::Describe(Fields& fields) {
    fields("videoClip", videoClip);
}

}  // namespace hollyfen
