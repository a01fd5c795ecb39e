/*
 * Follows a spin by its signals and picks the sound for each stage, with the same handlers for the
 * main and the bonus machine. A start resets the landing count and begins the spin loop, each
 * landing raises the count, and the count decides when the loop changes or stops. The reward
 * jingle is separate from that count.
 */
#include <vector>

#include "core/Log.h"
#include "engine/scene/Component.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

/// The sound of both slot machines: a loop while the reels turn, a click for each landing, a tenser loop while only the
/// last reel turns, and a jingle for the reward.
class SlotAudioController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("reelStoppedAudio", reelStoppedAudio);
        fields("rewardAudio", rewardAudio);
        fields("spinClip", spinClip);
        fields("spinEndClip", spinEndClip);
        fields("slotSoundsVolume", slotSoundsVolume);
    }

private:
    void OnCreated() override {
        // The lambda is generic because the two reward signals are different types that both have
        // a `rewardType`, whose value becomes the index into `rewardAudio`.
        const auto onRewarded = [this](const auto& signal) { PlayRewardSound(static_cast<int>(signal.rewardType)); };
        Signals::Subscribe<OnSlotRewarded>(*this, onRewarded);
        Signals::Subscribe<OnBonusSlotRewarded>(*this, onRewarded);
        Signals::Subscribe<OnReelStopped>(*this, &SlotAudioController::PlayStopReelSound);
        Signals::Subscribe<OnBonusReelStopped>(*this, &SlotAudioController::PlayStopReelSound);
        Signals::Subscribe<SpinStartedSignal>(*this, &SlotAudioController::PlaySpinSound);
        Signals::Subscribe<BonusSpinStartedSignal>(*this, &SlotAudioController::PlaySpinSound);
    }

    void PlaySpinSound() {
        // The count must restart with each spin, or the landings would no longer match the stages
        // below.
        _currentReelCounter = 0;
        SwitchLoop(spinClip);
    }

    void PlayStopReelSound() {
        AudioCommands::Play(reelStoppedAudio, ClipType::Fx, slotSoundsVolume);
        ++_currentReelCounter;
        // With three reels, the second landing brings in the end loop and the third stops it.
        if (_currentReelCounter == ReelCount - 1) {
            SwitchLoop(spinEndClip);
        } else if (_currentReelCounter == ReelCount) {
            _stopLoop();
        }
    }

    void PlayRewardSound(int rewardType) const {
        // An index without a clip only logs a warning and the game goes on without a jingle.
        if (const AudioClip* clip = FindAt(rewardAudio, rewardType)) {
            AudioCommands::Play(*clip, ClipType::Fx, slotSoundsVolume);
        } else {
            Log::Warning("index{} out of clip length", rewardType);
        }
    }

    // The running loop is stopped before `_stopLoop` is handed over for the new one, since that
    // member is the only hold on it.
    void SwitchLoop(const AudioClip& clip) {
        _stopLoop();
        AudioCommands::PlayLoop(clip, _stopLoop, ClipType::Fx, slotSoundsVolume);
    }

    AudioClip reelStoppedAudio;
    /// By the value of the rewarding symbol; an entry may be empty.
    std::vector<AudioClip> rewardAudio;
    AudioClip spinClip;
    AudioClip spinEndClip;
    float slotSoundsVolume = 0.8F;

    // Landings since the last start, shared by both machines.
    int _currentReelCounter = 0;
    StopAction _stopLoop;
};

HOLLYFEN_COMPONENT(SlotAudioController);

}  // namespace
}  // namespace hollyfen
