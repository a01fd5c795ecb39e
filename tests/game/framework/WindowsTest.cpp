/*
 * Opens and closes windows by key and compares the order of events, which signal handlers write
 * into one string: + for opened, - for closed, [ for hiding the main screen and ] for showing it.
 * An opened window appears only after a frame step, while one without a moving animator closes at
 * once. Small window types add the special cases, such as refusing to close or closing during
 * Init. Later tests cover sequences, awaited windows and restarts, which all build on the same
 * closing events.
 */
#include <string>

#include "core/Errors.h"
#include "core/math/BigInteger.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/TaskUtils.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NumberWindow final : AnimatedWindow {
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        // The argument is read before the base class is initialised, so one of the wrong type
        // throws before the entrance begins.
        number = args.Get<int>(0);
        AnimatedWindow::Init(windows, args);
    }

    int number = 0;
};
HOLLYFEN_COMPONENT(NumberWindow);

/// Stays up at the first request, as a window does that asks the player to confirm.
struct StubbornWindow final : AnimatedWindow {
    // The base method is what starts the closing, so leaving it out the first time keeps the
    // window open and ready for another request.
    void OnCloseRequested() override {
        if (++requests > 1) {
            AnimatedWindow::OnCloseRequested();
        }
    }

    int requests = 0;
};
HOLLYFEN_COMPONENT(StubbornWindow);

/// Has nothing to show, and goes at once.
struct EmptyWindow final : AnimatedWindow {
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // Close has to follow the base Init, which receives the window manager.
        Close();
    }
};
HOLLYFEN_COMPONENT(EmptyWindow);

struct EagerWindow final : AnimatedWindow {
    void OnAppearComplete() override { *log += "!"; }

    // Windows are created from markup, so a test has no instance to hand the string to before the
    // entrance ends. It has to be set before an EagerWindow opens, because OnAppearComplete uses
    // it unchecked.
    static inline std::string* log = nullptr;
};
HOLLYFEN_COMPONENT(EagerWindow);

class WindowsTest : public ViewTest {
public:
    WindowsTest() {
        // A and Stubborn have an animator that moves, so their closing takes time. A and B hide
        // the main screen when they open; Plain and Aside do not.
        DefineWindow("A", R"(<NumberWindow component="DefaultWindowAnimator"/>)");
        DefineWindow("B", "<AnimatedWindow/>");
        DefineWindow("Plain");
        DefineWindow("Aside", R"(<AnimatedWindow ignoreHide="true"/>)");
        DefineWindow("Stubborn", R"(<StubbornWindow component="DefaultWindowAnimator"/>)");
        Signals::Subscribe<WindowOpenedSignal>(owner,
                                               [this](const WindowOpenedSignal& s) { trace += "+" + s.windowKey; });
        Signals::Subscribe<WindowClosedSignal>(owner,
                                               [this](const WindowClosedSignal& s) { trace += "-" + s.windowKey; });
        Signals::Subscribe<HideMainUISignal>(owner, [this](HideMainUISignal s) { trace += s.value ? "[" : "]"; });
    }

    // The pointer may refer to this fixture's trace, which is about to be destroyed.
    ~WindowsTest() override { EagerWindow::log = nullptr; }

    UIWindow& Window(std::string_view key) const { return Named(key).Require<UIWindow>(); }

    std::string trace;
};

TEST(WindowArgs, AreReadByPositionAsTheTypeTheyHave) {
    int calls = 0;
    const WindowArgs args{"title", 3, BigInteger(5), nullptr, [&calls] { ++calls; }};
    EXPECT_EQ(args.Get<std::string>(0), "title");
    EXPECT_EQ(args.GetOr<int>(1), 3);
    // The argument is an int, and asking for another type yields null without any conversion. An
    // index past the end, as in the last check, throws the same error type as a failed cast.
    EXPECT_EQ(args.TryGet<BigInteger>(1), nullptr);
    EXPECT_EQ(args.Get<BigInteger>(2), 5);
    EXPECT_EQ(args.TryGet<int>(3), nullptr);
    args.Get<Action>(4)();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(args.Get<int>(5), InvalidCastError);
}

TEST_F(WindowsTest, AKeyHasOneWindowWhichClosesOnce) {
    windows.Open("A", {1});
    // The key is still loading, so this call adds no second window and its argument is lost: the
    // number stays 1. It does announce the key once more, hence the +A ahead of the bracket in the
    // trace.
    windows.Open("A", {2});
    EXPECT_TRUE(windows.IsOpenAnyWindow());
    EXPECT_EQ(root.Find("A"), nullptr);
    Advance(0.5s);
    EXPECT_EQ(Named("A").Require<NumberWindow>().number, 1);

    int closes = 0;
    Window("A").onCloseWindow.Add(owner, [&] { ++closes; });
    Window("A").Close();
    Window("A").Close();
    // The closing animation takes twelve frames. After eleven the key still counts as open, and
    // one more step ends it.
    StepFrames(11);
    EXPECT_TRUE(windows.IsOpen("A"));
    StepFrames();
    EXPECT_EQ(trace, "+A[+A-A]");
    EXPECT_EQ(closes, 1);
}

TEST_F(WindowsTest, AWindowThatRefusesToCloseStillClosesLaterAndOnlyOnce) {
    windows.Open("Stubborn");
    StepFrames();
    auto& window = Named("Stubborn").Require<StubbornWindow>();
    int closes = 0;
    window.onCloseWindow.Add(owner, [&] { ++closes; });
    // The first request is turned down and must leave no closing state behind, or the second would
    // be ignored. The third comes during the animation and no longer reaches the window, so
    // requests stays at 2.
    window.Close();
    EXPECT_FALSE(window.IsClosing());
    window.Close();
    window.Close();
    EXPECT_EQ(window.requests, 2) << "A closing window must not be asked again";
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen("Stubborn"));
    EXPECT_EQ(closes, 1);
}

TEST_F(WindowsTest, WithoutAMovingAnimatorTheEntranceEndsInsideInit) {
    EagerWindow::log = &trace;
    for (const char* xml : {"<EagerWindow/>", R"(<EagerWindow component="WindowAnimator"/>)"}) {
        trace.clear();
        DefineWindow("Eager", xml);
        windows.Open("Eager");
        StepFrames();
        // The exclamation mark comes first: the entrance is complete before the main screen is
        // hidden and the window announced. Code in OnAppearComplete cannot count on either having
        // happened.
        EXPECT_EQ(trace, "![+Eager") << xml;
        windows.Close("Eager");
    }
}

TEST_F(WindowsTest, BackClosesAtOnceWithoutHandlersAndShowsTheMainScreen) {
    windows.Open("A", {1});
    StepFrames();
    int closes = 0;
    Window("A").onCloseWindow.Add(owner, [&] { ++closes; });
    // Window A would normally play its closing animation. Back skips that and the close handlers,
    // but still sends the closed signal and brings the main screen back.
    Window("A").Back();
    EXPECT_FALSE(windows.IsOpen("A"));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(trace, "[+A-A]");
}

TEST_F(WindowsTest, AKeyClosedWhileLoadingReopensWithTheNewArguments) {
    windows.Open("A", {1});
    windows.Close("A");
    windows.Open("A", {2});
    StepFrames();
    // The load begun by the first Open must not deliver a window of its own after the key was
    // closed. Otherwise there would be two children, or the old number 1.
    EXPECT_EQ(windows.GetNode().ChildCount(), 1);
    EXPECT_EQ(Named("A").Require<NumberWindow>().number, 2);
}

TEST_F(WindowsTest, TheMainScreenReturnsWithTheLastKeyUnlessHiddenAgain) {
    for (const bool hiddenAgain : {false, true}) {
        trace.clear();
        windows.Open("B");
        windows.Open("Plain");
        StepFrames();
        Window("B").Close();
        if (hiddenAgain) {
            // This signal comes from outside the windows while one is still open. The last window
            // to close then no longer shows the main screen, since someone else wants it hidden.
            Signals::Fire(HideMainUISignal{true});
        }
        Window("Plain").Close();
        EXPECT_EQ(trace, hiddenAgain ? "[+B+Plain-B[-Plain" : "[+B+Plain-B-Plain]");
    }
}

TEST_F(WindowsTest, AWindowThatLeavesTheMainScreenAloneShowsItOnlyForAnother) {
    windows.Open("Aside");
    StepFrames();
    Window("Aside").Close();
    EXPECT_EQ(trace, "+Aside-Aside");

    trace.clear();
    windows.Open("B");
    windows.Open("Aside");
    StepFrames();
    Window("B").Close();
    Window("Aside").Close();
    // Aside hides nothing itself, but it is the last to close after B hid the main screen, so the
    // duty to show it again passes to Aside.
    EXPECT_EQ(trace, "[+B+Aside-B-Aside]");
}

TEST_F(WindowsTest, AWindowThatClosesItselfAtOnceIsNeverAnnouncedAsOpen) {
    DefineWindow("Empty", "<EmptyWindow/>");
    windows.Open("Empty");
    StepFrames(3);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
    EXPECT_EQ(trace, "[-Empty]");
}

TEST_F(WindowsTest, BrokenWindowsBlockNobody) {
    const Task<> missing = ShowWindow("Missing");
    windows.Open("A", {"no number"});
    StepFrames();
    // An unknown key and an argument of the wrong type each log one error. The task for the
    // missing window still finishes, so its awaiter is not stuck, and the half-initialised A can
    // be closed as usual.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing"), HasSubstr("argument 0")));
    EXPECT_TRUE(missing.IsDone());
    Window("A").Close();
    Advance(0.5s);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
}

TEST_F(WindowsTest, ADroppedSequenceRunsToItsEnd) {
    {
        // The only handle held here goes away at the end of the block, while the first window is
        // still to come. The sequence has to be kept alive elsewhere until its completion handler
        // has run.
        const auto sequence = windows.CreateSequence();
        sequence->onSequenceCompleted.Add(owner, [this] { trace += "!"; });
        sequence->AddWindow("Plain").AddWindow("Plain").Start();
    }
    for (int i = 0; i < 2; ++i) {
        StepFrames();
        Window("Plain").Close();
    }
    EXPECT_EQ(trace, "+Plain-Plain+Plain-Plain!");
}

TEST_F(WindowsTest, ARestartDropsSequences) {
    windows.CreateSequence()->AddWindow("Plain").AddWindow("B").Start();
    StepFrames();
    Signals::Fire<RestartGameSignal>();
    StepFrames();
    EXPECT_EQ(trace, "+Plain-Plain");
}

TEST_F(WindowsTest, ClosingEveryWindowStillMovesASequenceOn) {
    windows.CreateSequence()->AddWindow("Plain").AddWindow("B").Start();
    StepFrames();
    // Unlike a restart, which drops the sequence, this counts as an ordinary end of the first
    // window, so B follows.
    windows.CloseAllWindows();
    StepFrames();
    EXPECT_EQ(trace, "+Plain-Plain[+B");
}

TEST_F(WindowsTest, OpenWhenClosedKeepsEveryCallersArguments) {
    for (const int number : {1, 2, 3}) {
        // All three requests are made before a frame passes. A plain Open would drop the later
        // arguments, whereas here each waits for the key to be free, in the order of the calls.
        OpenWhenClosed(owner, "A", {number});
    }
    for (const int number : {1, 2, 3}) {
        StepFrames();
        EXPECT_EQ(Named("A").Require<NumberWindow>().number, number);
        windows.Close("A");
    }
}

Task<> ShowBoth(const Owner& /*owner*/) {
    // The second window is requested only after the first has closed. A restart closes the first
    // too, and the coroutine must not go on to open B in the new game.
    co_await ShowWindow("Plain");
    co_await ShowWindow("B");
}

TEST_F(WindowsTest, NoWindowOfTheOldGameOutlivesARestart) {
    ShowBoth(owner);
    StepFrames();
    Signals::Fire<RestartGameSignal>();
    StepFrames();
    EXPECT_FALSE(windows.IsOpenAnyWindow());
    EXPECT_EQ(trace, "+Plain-Plain");
}

TEST_F(WindowsTest, AwaitersEndOnTheirOwnKeyOrSignalOnly) {
    windows.Open("Plain");
    windows.Open("A", {1});
    StepFrames();
    const Task<> first = ShowWindow("Plain");
    // Both tasks wait for a key that is already open. They share its window, and its one closing
    // completes both of them.
    const Task<> second = ShowWindow("Plain");
    const Task<WindowClosedSignal> closedB =
        WaitForSignal<WindowClosedSignal>([](const WindowClosedSignal& s) { return s.windowKey == "B"; });
    StepFrames();
    EXPECT_EQ(windows.GetNode().ChildCount(), 2) << "An open key keeps its one window";
    windows.Close("A");
    EXPECT_FALSE(first.IsDone());
    windows.Close("Plain");
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(closedB.IsDone());
    windows.Open("B");
    StepFrames();
    windows.Close("B");
    ASSERT_TRUE(closedB.IsDone());
    EXPECT_EQ(closedB.Result().windowKey, "B");
}

TEST_F(WindowsTest, AFailingCloseHandlerDoesNotKeepTheWindowOpenForGood) {
    for (const char* key : {"Plain", "B"}) {
        windows.Open(key);
        StepFrames();
        // The exception leaves the handler in the middle of closing. The key still has to be
        // released, or it could never be opened again.
        Window(key).onCloseWindow.Add(owner, [] { throw Error("handler failed"); });
        LogFailure([&] { Window(key).Close(); });
        EXPECT_FALSE(windows.IsOpen(key));
        EXPECT_THAT(TakeErrors(), ElementsAre("handler failed"));
    }
}

TEST_F(WindowsTest, AWindowNeverClosesItsSuccessor) {
    windows.Open("Plain");
    StepFrames();
    Window("Plain").onCloseWindow.Add(owner, [this] {
        // The handler closes and reopens the key while the outer Close is still running. When that
        // call resumes, it must not take the new window under the same key for its own.
        windows.Close("Plain");
        windows.Open("Plain");
    });
    Window("Plain").Close();
    EXPECT_TRUE(windows.IsOpen("Plain"));
}

}  // namespace
}  // namespace hollyfen
