/*
 * Drives tasks, waits and workers by hand through the CoreTest fixture. A task runs at once up to
 * its first wait, and goes on when the test steps frames or advances the time. Ticker counts into
 * an int that belongs to the test, so the count can still be read after the Ticker and its tasks
 * are gone. Many expected numbers depend on what has run before the first frame and on the order
 * in which the tasks were started.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "core/async/Task.h"
#include "core/async/Wait.h"
#include "core/async/Worker.h"
#include "support/core/CoreTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using TaskTest = CoreTest;

struct Ticker : Owner {
    explicit Ticker(int& ticks) : ticks(ticks) {}

    Task<> Tick() {
        while (true) {
            ++ticks;
            co_await NextFrame();
        }
    }

    Task<> Poll() {
        // The condition counts each time it is asked and does not come true at the counts used
        // here, so the task keeps polling.
        co_await WaitUntil([this] { return ++ticks < 0; });
    }

    Task<int> Pay() {
        co_await Delay(1s);
        co_return ticks += 10;
    }

    // The payment belongs to the payer and the wait for it to this object. The 1000 shows whether
    // the awaiting side went on.
    Task<> AwaitPayment(Ticker& payer) {
        co_await payer.Pay();
        ticks += 1000;
    }

    int& ticks;
};

Task<int> FailLater() {
    co_await NextFrame();
    throw Error("late failure");
}

Task<bool> CatchFailure() {
    try {
        co_await FailLater();
    } catch (const Error&) {
        co_return true;
    }
    co_return false;
}

TEST_F(TaskTest, RunsAtOnceAndEndsWithItsOwnerWithAllItAwaits) {
    int ticks = 0;
    auto ticker = std::make_unique<Ticker>(ticks);
    ticker->Tick();
    ticker->Poll();
    CallRepeatedly(*ticker, 0s, 0s, [&] { ++ticks; });
    // Tick and Poll have each counted once on being started, while the repeated call waits for a
    // frame even with no delay. One frame then adds one from each of the three, which makes 5.
    EXPECT_EQ(ticks, 2);
    StepFrames();
    EXPECT_EQ(ticks, 5);

    ticker.reset();
    StepFrames(3);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(scheduler.TaskCount(), 0U);
}

TEST_F(TaskTest, StoppedTasksStayStoppedButNewOnesRun) {
    int ticks = 0;
    Ticker ticker(ticks);
    ticker.Tick().Cancel();
    ticker.Poll();
    ticker.StopAllTasks();
    const auto fresh = ticker.Tick();
    // The tasks have already counted on being started, so the count begins afresh here.
    ticks = 0;
    StepFrames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(fresh.IsRunning());
}

TEST_F(TaskTest, AnotherOwnersTaskOutlivesItsAwaiter) {
    int total = 0;
    Ticker manager(total);
    auto window = std::make_unique<Ticker>(total);
    window->AwaitPayment(manager);
    window.reset();
    // One second is 60 frames, so 59 are not enough. The total then ends at 10 and not 1010: the
    // manager's payment completes, but the window's task that awaited it is gone.
    StepFrames(59);
    EXPECT_EQ(total, 0);
    StepFrames();
    EXPECT_EQ(total, 10);
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseTheLog) {
    EXPECT_TRUE(Await(CatchFailure()));
    EXPECT_THAT(TakeErrors(), ElementsAre());
    // Nobody awaits this task, so its error goes to the log instead.
    FailLater();
    StepFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("late failure"));

    // Jobs now run on the worker's own thread instead of inline.
    scheduler.SetWorkersInline(false);
    Worker worker;
    worker.Run([] { throw Error("disk full"); });
    worker.Drain();
    StepFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("disk full"));
}

TEST_F(TaskTest, ACompletionCountsOnce) {
    const Completion<int> answer;
    answer.Complete(1);
    answer.Complete(2);
    // The first value stands and the second call changes nothing.
    EXPECT_EQ(answer.GetTask().Result(), 1);
}

TEST_F(TaskTest, WorkerResultsArriveOnTheMainThreadInOrder) {
    scheduler.SetWorkersInline(false);
    Worker worker;
    const auto thread = worker.Run([] { return std::this_thread::get_id(); });
    const auto failure = worker.Run([] { throw Error("disk full"); });
    worker.Drain();
    // Drain waits for the jobs, but their results reach the tasks with the next frame on the main
    // thread.
    EXPECT_FALSE(thread.IsDone());
    StepFrames();
    EXPECT_NE(thread.Result(), std::this_thread::get_id());
    EXPECT_THROW(failure.Result(), Error);
}

Task<> CountAfter(Task<> awaited, int& count) {
    co_await awaited;
    ++count;
}

TEST_F(TaskTest, GameDelaysFollowTheTimeScaleAndRealDelaysDoNot) {
    int game = 0;
    int real = 0;
    // At half speed a game delay of 1 s takes 2 s of real time, so after the first second just the
    // real one is over.
    scheduler.SetTimeScale(0.5);
    CountAfter(Delay(1s), game);
    CountAfter(DelayRealTime(1s), real);
    Advance(1s);
    EXPECT_EQ(std::pair(game, real), std::pair(0, 1));
    EXPECT_DOUBLE_EQ(scheduler.GameTime().count() * 2, scheduler.RealTime().count());
    Advance(1s);
    EXPECT_EQ(game, 1);
}

TEST_F(TaskTest, CancellingAPlainWaitStopsThoseWhoAwaitIt) {
    int count = 0;
    const Task<> delay = Delay(1s);
    CountAfter(delay, count);
    delay.Cancel();
    Advance(2s);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(scheduler.TaskCount(), 0U);
}

TEST_F(TaskTest, AwaitingATaskThatWasStoppedLongAgoLeavesNothingBehind) {
    int count = 0;
    const Task<> stopped = CallAfter(owner, 1s, [] {});
    stopped.Cancel();
    StepFrames();
    // The awaiter ends at once instead of waiting for a task that will not complete.
    EXPECT_FALSE(CountAfter(stopped, count).IsRunning());
    StepFrames();
    EXPECT_EQ(scheduler.TaskCount(), 0U);
}

Task<> NoteEachFrame(std::vector<std::string>& calls, std::string name) {
    while (true) {
        co_await NextFrame();
        calls.push_back(name);
    }
}

TEST_F(TaskTest, ARepeatedCallComesDueAmongOtherWaitsAsALoopOfWaitsWould) {
    std::vector<std::string> calls;
    NoteEachFrame(calls, "before");
    const Task<> repeated = CallEveryFrame(owner, [&] { calls.emplace_back("repeated"); });
    NoteEachFrame(calls, "after");
    CallRepeatedly(owner, 0s, 2s, [&] { calls.emplace_back("every 2 s"); });
    CallAfter(owner, 0s, [&] { calls.emplace_back("once"); });
    StepFrames(2);
    // Within a frame, waits come due in the order they were started. In the second frame the
    // single call is finished and the next call of "every 2 s" is still to come.
    EXPECT_THAT(calls, ElementsAre("before", "repeated", "after", "every 2 s", "once", "before", "repeated", "after"));

    calls.clear();
    repeated.Cancel();
    EXPECT_FALSE(repeated.IsRunning());
    Advance(2s);
    EXPECT_EQ(std::ranges::count(calls, "repeated"), 0);
    EXPECT_EQ(std::ranges::count(calls, "every 2 s"), 1);
}

TEST_F(TaskTest, ARepeatedCallThatStopsItselfOrFailsIsCalledNoMore) {
    int calls = 0;
    auto ticker = std::make_unique<Ticker>(calls);
    // Declared before it is assigned, so that the callback can reach its own task and cancel it.
    Task<> stopping;
    stopping = CallEveryFrame(*ticker, [&] {
        ++calls;
        stopping.Cancel();
    });
    CallEveryFrame(*ticker, [&] {
        ++calls;
        throw Error("tick failed");
    });
    StepFrames(3);
    // One call from the task that cancels itself and three from the one that throws: an error is
    // logged and the call comes again in the next frame. It ends when its owner is destroyed.
    EXPECT_EQ(calls, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre("tick failed", "tick failed", "tick failed"));
    ticker.reset();
    StepFrames();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(scheduler.TaskCount(), 0U);
}

}  // namespace
}  // namespace hollyfen
