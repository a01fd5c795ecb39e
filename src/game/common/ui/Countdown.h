#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "game/framework/format/FormatExtensions.h"

namespace hollyfen {

class Label;

/// A label that counts down, in the game's one form of time, and calls back once when the wait is over. It is bound
/// either to an end in local time or to a source of the time left; reading the clock afresh every frame, it stays right
/// across a restart, a pause or a changed clock, and a wait that was over when it was bound calls back at the first
/// frame. Put it on the label's node, or give it `label`; `Countdown::On` adds one from code.
///
///     Countdown::On(*timerText).CountTo(cooldown.End(), [this] { ShowFreeGame(); });
class Countdown final : public Component {
public:
    using TimeLeftSource = std::function<TimeSpan()>;
    /// Words the formatted time, as in "+1 in {0}".
    using Wording = std::function<std::string(const std::string& time)>;

    /// The label's countdown, added when it has none.
    static Countdown& On(Label& label);

    void Describe(Fields& fields) override;

    /// Counts to `end`, in local time.
    void CountTo(DateTime end, Action onZero = {});
    /// Counts what the source says is left, which may move, as the next tick of energy does.
    void Follow(TimeLeftSource timeLeft, Action onZero = {});
    /// Shows nothing more and calls nothing back, until it is bound again.
    void Stop();

    void SetPattern(std::string_view value) { pattern = value; }
    void SetWording(Wording wording) { _wording = std::move(wording); }

    bool IsRunning() const { return static_cast<bool>(_timeLeft); }
    /// Never less than nothing; nothing while it is not bound.
    TimeSpan TimeLeft() const;
    /// Writes the time left now, as each frame does.
    void Refresh();

private:
    void OnCreated() override;
    void OnUpdate() override;

    OptionalRef<Label> label;
    /// A `TimeSpan` pattern; the game's one, or the short one for energy.
    std::string pattern{CountdownPattern};

    TimeLeftSource _timeLeft;
    Action _onZero;
    Wording _wording;
    bool _over = false;
};

}  // namespace hollyfen
