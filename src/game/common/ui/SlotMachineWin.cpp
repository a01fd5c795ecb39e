/*
 * Moves a win label along waypoint paths, in on Show and out on Hide, through the shared Follow.
 * SetText and SetJackpot only write the label, so they can be called before or during the flight.
 * `_motion` holds the current flight, and `_isShown` lets Hide act once per Show.
 */
#include "game/common/ui/SlotMachineWin.h"

#include <utility>

#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "engine/tween/Polyline.h"
#include "engine/ui/Label.h"
#include "game/common/LocationSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds HideDelay = 1s;
constexpr float PulsePeak = 1.1F;

}  // namespace

HOLLYFEN_COMPONENT(SlotMachineWin);

void SlotMachineWin::Describe(Fields& fields) {
    fields("text", text);
    fields("showWaypoints", showWaypoints);
    fields("hideWaypoints", hideWaypoints);
    fields("duration", duration);
    fields("scaleDuration", scaleDuration);
    fields("startScale", startScale);
}

void SlotMachineWin::OnCreated() {
    text->GetNode().SetPosition(showWaypoints.at(0)->Position());
    text->GetNode().SetScale(startScale);
    Signals::Subscribe<MaxLocationUpdatedSignal>(*this, &SlotMachineWin::Hide);
    // A hidden label is left alone here, because SetText or SetJackpot writes it anew in the
    // current language.
    Translation::Current().onLanguageChanged.Add(*this, [this] {
        if (_isShown) {
            Write();
        }
    });
}

void SlotMachineWin::SetText(const BigInteger& amount) {
    _amount = amount;
    Write();
}

void SlotMachineWin::SetJackpot() {
    _amount.reset();
    Write();
}

void SlotMachineWin::Write() const {
    text->SetText(_amount ? FormatGrouped(*_amount) : Translate("Slot/Jackpot"));
}

void SlotMachineWin::Show() {
    _isShown = true;
    _motion.Kill();
    text->GetNode().SetScale(startScale);
    // The flight ends at scale 1, and only then does the pulse begin. With the default
    // `scaleDuration` of 0.8s, PopScale receives 0.2s and 0.4s.
    _motion = Sequence(*this)
                  .Append(Follow(showWaypoints, Ease::OutCubic, 1.0F))
                  .Append(PopScale(*text, PulsePeak, scaleDuration / 4, scaleDuration / 2));
}

void SlotMachineWin::Hide() {
    // The flag is cleared as it is tested, so a delayed Hide that comes after another Hide does
    // not replay the exit.
    if (std::exchange(_isShown, false)) {
        _motion.Kill();
        _motion = Follow(hideWaypoints, Ease::InCubic, startScale);
    }
}

void SlotMachineWin::HideWithDelay() {
    CallAfter(*this, HideDelay, [this] { Hide(); });
}

Tween SlotMachineWin::Follow(const Waypoints& waypoints, Ease ease, float endScale) const {
    // In the display's own space, because the whole screen may slide meanwhile.
    std::vector<Vec2> points;
    for (const auto& waypoint : waypoints) {
        points.push_back(waypoint->Position());
    }
    Node& label = text->GetNode();
    label.SetPosition(points.at(0));
    // The path is moved into the lambda because the tween calls it long after `points` is gone.
    const auto place = [&label, path = Polyline::CatmullRom(points)](float t) { label.SetPosition(path.At(t)); };
    return Sequence(*this)
        .Append(Tween::Progress(label, duration, place).SetEase(ease))
        .Join(Tween::Scale(label, endScale, duration));
}

}  // namespace hollyfen
