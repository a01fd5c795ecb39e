/*
 * Turns a wheel to a multiplier and reports it. Rotate draws a sector through GetReward and hands
 * its multiplier to Turn, which awaits TurnTo and then calls back, while TurnTo alone serves a
 * draw made elsewhere. The order of rewards must be the order of the sectors on the disc, since a
 * sector's index gives the angle it stops at.
 */
#include "game/events/bonusslot/ui/BonusWheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/async/Wait.h"
#include "engine/ui/Image.h"
#include "game/events/bonusslot/BonusPayout.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

constexpr Seconds GlowTime = 0.3s;
constexpr Seconds TurnTime = 0.6s;
constexpr Seconds IdleTurning = 1s;
constexpr Seconds ShortestFinalTurn = 0.5s;
constexpr float FullTurn = 360.0F;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so 765 gives 45 at once,
// while -90 stays -90 until a full turn makes it 270.
float Normalised(float degrees) {
    const float angle = std::fmod(degrees, FullTurn);
    return angle < 0 ? angle + FullTurn : angle;
}

}  // namespace

HOLLYFEN_COMPONENT(BonusWheel);

void BonusWheelReward::Describe(Fields& fields) {
    fields("multiplier", multiplier);
    fields("position", position);
}

void BonusWheel::Describe(Fields& fields) {
    fields("wheel", wheel);
    fields("rewards", rewards);
    fields("glow", glow);
    fields("turnAudio", turnAudio);
    fields("stopAudio", stopAudio);
}

void BonusWheel::OnCreated() {
    _config = GetManager<SummerQuestManager>().MachineConfig();
    glow->SetAlpha(0.0F);
}

BonusWheelReward BonusWheel::SectorOf(int multiplier) const {
    const auto sector = std::ranges::find(rewards, multiplier, &BonusWheelReward::multiplier);
    return sector != rewards.end() ? *sector : BonusWheelReward{};
}

BonusWheelReward BonusWheel::GetReward() const {
    // Without weights there is nothing to draw by, so the first sector wins.
    if (_config.bonusWheelWeights.empty() && !rewards.empty()) {
        return rewards.front();
    }
    return SectorOf(DrawWheelMultiplier(_config));
}

void BonusWheel::Rotate(std::function<void(int)> callback) {
    Turn(GetReward().multiplier, std::move(callback));
}

Task<> BonusWheel::Turn(int multiplier, std::function<void(int)> callback) {
    co_await TurnTo(multiplier);
    callback(multiplier);
}

Task<> BonusWheel::TurnTo(int multiplier) {
    Node& disc = *wheel;
    AudioCommands::PlayLoop(turnAudio, _turnSound);
    co_await Tween::Rotate(disc, disc.Rotation() + FullTurn, TurnTime).SetEase(Ease::InSine);
    // Turns on at a turn every `TurnTime` for as long as it may have to, and is stopped where it is.
    constexpr int IdleTurns = 100;
    _turn = Tween::Rotate(disc, disc.Rotation() + IdleTurns * FullTurn, IdleTurns * TurnTime);
    _turn.SetEase(Ease::Linear);
    co_await Delay(IdleTurning);
    _turn.Kill();

    const auto sector = std::ranges::find(rewards, multiplier, &BonusWheelReward::multiplier);
    const int k = static_cast<int>(sector - rewards.begin());
    float target = WheelSectorAngle(k, static_cast<int>(rewards.size()));
    const float current = Normalised(disc.Rotation());
    // The last turn must run forward, so a target at or behind the disc moves on by 360. From 240
    // to a sector at 45 the target becomes 405 and 165 degrees remain; at one second for a full
    // turn that is 0.46 s, raised to 0.5 s.
    if (current >= target) {
        target += FullTurn;
    }
    // The idle turning piles up whole turns. The same angle within one turn looks no different,
    // and keeps the last tween from unwinding them.
    disc.SetRotation(current);
    const Seconds time = std::max(Seconds((target - current) / FullTurn), ShortestFinalTurn);
    co_await Tween::Rotate(disc, target, time).SetEase(Ease::OutSine);
    _turnSound();
    AudioCommands::Play(stopAudio);
}

void BonusWheel::ShowGlow() const {
    Tween::Fade(*glow, 1.0F, GlowTime);
}

void BonusWheel::HideGlow() const {
    Tween::Fade(*glow, 0.0F, GlowTime);
}

}  // namespace hollyfen
