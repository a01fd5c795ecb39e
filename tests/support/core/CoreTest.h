#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "core/Ambient.h"
#include "core/Log.h"
#include "core/async/Scheduler.h"
#include "core/time/Clock.h"
#include "support/core/ScriptedRandom.h"

namespace hollyfen {

/// Gives a test its own frames, clock, chance and log. An error in the log fails the test unless it takes it.
class CoreTest : public testing::Test {
public:
    static constexpr Seconds FrameTime{1.0 / 60.0};

    CoreTest();
    ~CoreTest() override;

    /// Steps whole frames. The clock moves with them.
    void StepFrames(int count = 1);
    void Advance(Seconds time);
    /// One frame of any length.
    void Step(Seconds elapsed);

    /// Steps until the task is done, for a minute at most, and gives its value or its error.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); })) << "The task never finished";
        return task.Result();
    }
    bool StepUntil(const std::function<bool()>& condition, Seconds limit = 60s);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Whether any line so far, of any level, holds the text.
    bool Logged(std::string_view text) const;

protected:
    virtual void RunFrame(Seconds elapsed) { scheduler.Step(elapsed); }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Log::Capture _capture;

public:
    ManualClock clock;
    ScriptedRandom random;
    Ambient<Clock>::Scope clockScope{clock};
    Scheduler scheduler;
    /// Owns what the test itself listens to.
    Owner owner;
};

}  // namespace hollyfen
