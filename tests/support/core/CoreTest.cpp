/*
 * Runs a test on a clock moved by hand: a step advances the clock first and then runs one frame,
 * so code in the frame sees the new time.
 */
#include "support/core/CoreTest.h"

#include <algorithm>
#include <cmath>

namespace hollyfen {

CoreTest::CoreTest()
    : _capture([this](LogLevel level, std::string_view line) {
          _lines.emplace_back(line);
          if (level == LogLevel::Error) {
              _errors.emplace_back(line);
          }
      }) {
    scheduler.SetWorkersInline(true);
}

// Cancelling comes before the check, so an error logged by it still counts.
CoreTest::~CoreTest() {
    scheduler.CancelAll();
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void CoreTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Step(FrameTime);
    }
}

void CoreTest::Advance(Seconds time) {
    // Rounds to the nearest whole frame: 0.11 s is 6.6 frames and steps 7.
    StepFrames(static_cast<int>(std::lround(time / FrameTime)));
}

void CoreTest::Step(Seconds elapsed) {
    clock.Advance(TimeSpan(elapsed));
    RunFrame(elapsed);
}

bool CoreTest::StepUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the first frame, so one that already holds steps none.
    for (Seconds waited{}; !condition(); waited += FrameTime) {
        if (waited > limit) {
            return false;
        }
        StepFrames();
    }
    return true;
}

bool CoreTest::Logged(std::string_view text) const {
    return std::ranges::any_of(_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace hollyfen
