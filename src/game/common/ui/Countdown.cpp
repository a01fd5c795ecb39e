#include "game/common/ui/Countdown.h"

#include <utility>

#include "core/time/Clock.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Countdown);

Countdown& Countdown::On(Label& label) {
    if (auto* countdown = label.GetNode().GetComponent<Countdown>()) {
        return *countdown;
    }
    return label.GetNode().AddComponent<Countdown>();
}

void Countdown::Describe(Fields& fields) {
    fields("label", label);
    fields("pattern", pattern);
}

void Countdown::OnCreated() {
    // The wording is mostly a text of the player's language, and a countdown out of sight writes nothing until it is
    // back.
    Translation::Current().onLanguageChanged.Add(*this, &Countdown::Refresh);
}

void Countdown::CountTo(DateTime end, Action onZero) {
    Follow([end] { return end - Clock::Now(); }, std::move(onZero));
}

void Countdown::Follow(TimeLeftSource timeLeft, Action onZero) {
    _timeLeft = std::move(timeLeft);
    _onZero = std::move(onZero);
    _over = false;
    Refresh();
}

void Countdown::Stop() {
    _timeLeft = nullptr;
    _onZero = nullptr;
}

TimeSpan Countdown::TimeLeft() const {
    return _timeLeft ? std::max(_timeLeft(), TimeSpan::Zero()) : TimeSpan::Zero();
}

void Countdown::OnUpdate() {
    if (IsRunning()) {
        Refresh();
    }
}

void Countdown::Refresh() {
    if (!IsRunning()) {
        return;
    }
    // The source may itself end the wait, as a feature that moves on at the end does, so it runs from a copy.
    const TimeLeftSource source = _timeLeft;
    const TimeSpan left = std::max(source(), TimeSpan::Zero());
    if (!IsRunning()) {
        return;
    }
    if (Label* shown = label ? &*label : GetNode().GetComponent<Label>()) {
        std::string time = FormatCountdown(left, pattern);
        shown->SetText(_wording ? _wording(time) : std::move(time));
    }
    if (left <= TimeSpan::Zero() && !_over) {
        // Once for each binding, even if the clock is set back afterwards. The callback may bind again.
        _over = true;
        RunIfSet(std::exchange(_onZero, nullptr));
    }
}

}  // namespace hollyfen
