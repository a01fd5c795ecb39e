#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/async/Task.h"

namespace hollyfen {

enum class LoopType { Restart, Yoyo };

/// What tweens and sequences have in common: a delay, loops, an ease and an end. Game code uses `Tween`.
class Timeline {
public:
    static constexpr int Forever = -1;

    explicit Timeline(const Owner& owner) : owner(owner.GetLifetime()) {}
    virtual ~Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// With the delay and all loops.
    Seconds TotalDuration() const;
    bool IsPlaying() const { return !_killed && owner.IsAlive(); }
    bool IsComplete() const { return _complete; }
    /// Loops played to their end so far.
    int CompletedLoops() const;

    /// Shows the state at a time since the start, in either direction.
    void Seek(Seconds time);
    /// Goes back to before the start, keeping the start values already read.
    void Rewind();
    /// Ends it for good. Awaiters go on, unless the owner is gone.
    void Kill();

    /// Ends once `position`, counted from the end of the delay, has been shown, or when it is killed.
    Task<> Reached(Seconds position);

    Lifetime owner;
    Seconds duration{};
    Seconds delay{};
    Seconds elapsed{};
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool nested = false;
    /// Linear when empty.
    std::function<float(float)> ease;
    std::vector<Action> onComplete;
    /// At the end of each loop, the last one included, before `onComplete`.
    std::vector<Action> onLoopComplete;
    std::vector<Action> onKill;
    Action onUpdate;
    Completion<> ended;

protected:
    virtual void Begin() {}
    virtual void Show(double easedProgress) = 0;
    virtual void RewindContent() { Show(0.0); }
    /// Runs on `Kill`, even when the owner is gone.
    virtual void EndContent() {}

private:
    void ShowCycle(double progress);
    void EndLoop();
    void EndWaits(Seconds shown);

    std::vector<std::pair<Seconds, Completion<>>> _waits;
    long _cycle = 0;
    bool _begun = false;
    bool _complete = false;
    bool _killed = false;
};

}  // namespace hollyfen
