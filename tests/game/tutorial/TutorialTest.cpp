/*
 * Drives the tutorial controller by signals, without playing the game, and checks its main steps,
 * its side events and what it remembers across restarts. The fixture turns the signals for fired
 * and completed events into a story of "+Name" and "-Name", so a test can check their order as
 * well as their presence. Start must come before the controller is used, and a second Start acts
 * as a restart in which only stored data tells of earlier play. Events that belong to the main
 * scene also need EnterMainScene before their trigger.
 */
#include "game/common/BonusSlotSignals.h"
#include "game/common/InputBlocker.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/DataStorage.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/events/SimpleEvents.h"
#include "game/tutorial/events/SpareEvents.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TutorialTest : public ProgressTest {
public:
    // The blocker member is already set here, because member initialisers run before the
    // constructor's body. Its node and that of the windows are kept across scenes so that they
    // outlast the LoadScene in EnterMainScene.
    TutorialTest() {
        blocker.Init();
        engine.Templates().Define("Scenes/Main", "<Node/>");
        engine.GetStage().KeepAcrossScenes(blocker.GetNode());
        engine.GetStage().KeepAcrossScenes(windows.GetNode());
        Signals::Subscribe<TutorialEventFiredSignal>(owner, [this](const TutorialEventFiredSignal& signal) {
            story.push_back("+" + signal.tutorialEvent.Name());
        });
        Signals::Subscribe<TutorialEventHintCompletedSignal>(owner,
                                                             [this](const TutorialEventHintCompletedSignal& signal) {
                                                                 story.push_back("-" + signal.tutorialEvent.Name());
                                                             });
    }

    // Reloads before creating, so that the new controller reads what the last one stored. The
    // pointer is replaced as well, and a test must go through it and not through one saved
    // earlier.
    void Start() {
        ReloadStorage();
        tutorial = &ManagersHolder::Create<TutorialController>();
    }

    void EnterMainScene() {
        engine.GetStage().LoadScene("Main");
        StepFrames();
    }

    void CompleteSteps(int count) const {
        // The current step is asked for anew on each pass, since completing one moves on to the
        // next. After a restart with the tutorial over there is no current step, so this must not
        // be called then.
        for (int i = 0; i < count; ++i) {
            tutorial->CurrentStep()->CompleteStep();
        }
    }

    static void Complete(std::string name) { Signals::Fire(CompleteEventStep{std::move(name)}); }
    // True only if the mask is exactly the tutorial layer; a mask with further layers counts as
    // not limited.
    bool IsInputLimited() const { return blocker.GetCurrentLayer() == MaskOf(Layer::Tutorial); }
    // Hands over the story and leaves an empty one, so the next check sees only what came after.
    std::vector<std::string> TakeStory() { return std::exchange(story, {}); }

    InputBlocker& blocker = Show("<InputBlocker/>").Require<InputBlocker>();
    TutorialController* tutorial = nullptr;
    /// "+Name" for an event that fires, "-Name" for one that completes.
    std::vector<std::string> story;
};

TEST_F(TutorialTest, FourteenStepsLimitTheInputExceptDuringTheDialog) {
    const auto& starts = Listen<OnTutorialStarted>();
    const auto& completed = Listen<TutorialStepCompleteSignal>();
    Start();
    // The time passes between two starts, yet the first step reports 90: it is counted from the
    // first start and cut to whole seconds, where rounding would give 91. The start signal is not
    // sent again by the restart.
    clock.Advance(90.7s);
    Start();
    for (int number = 1; number <= 14; ++number) {
        EXPECT_EQ(IsInputLimited(), number != 11) << number;
        EXPECT_EQ(tutorial->RequiredContainer(), number == 14 ? ContainerType::SlotMachine : ContainerType::Location);
        CompleteSteps(1);
        EXPECT_EQ(completed.back().stepNumber, number);
    }
    EXPECT_EQ(starts.size(), 1U);
    EXPECT_EQ(completed.front().timeInSeconds, 90);
    EXPECT_TRUE(tutorial->TutorialCompleted());
    EXPECT_FALSE(IsInputLimited());
    EXPECT_TRUE(tutorial->IsStepCompleted("Step7_Swipe"));
    // The last step reads as completed only after the next start, although the tutorial as a whole
    // is already over here.
    EXPECT_FALSE(tutorial->IsStepCompleted("Step8_Spin"));

    // Resets the blocker before the restart, so that the final check tells what the new controller
    // does with it.
    blocker.SetRaycastLayer();
    Start();
    EXPECT_EQ(tutorial->CurrentStep(), nullptr);
    EXPECT_TRUE(tutorial->IsStepCompleted("Step8_Spin"));
    EXPECT_FALSE(IsInputLimited());
}

TEST_F(TutorialTest, EveryStepResumesWhereItCanBePlayed) {
    // Indexed by the step left, minus one. Leaving during step 5 leads back to step 2, while
    // leaving during step 8 or 11 leads on to step 9 or 12. A change to the list of steps has to
    // be carried over here.
    const int resumesAt[] = {1, 2, 2, 2, 2, 6, 6, 9, 9, 9, 12, 12, 13, 14};
    const auto& completed = Listen<TutorialStepCompleteSignal>();
    for (int left = 1; left <= 14; ++left) {
        // Clears the stored step, so that each pass begins at step 1 and not where the pass before
        // stopped.
        storage.PutData("TutorialCurrentStep", nullptr);
        Start();
        CompleteSteps(left - 1);
        Start();
        CompleteSteps(1);
        EXPECT_EQ(completed.back().stepNumber, resumesAt[left - 1]) << "left during step " << left;
    }
}

TEST_F(TutorialTest, AStoredStepThatNoLongerExistsStartsOver) {
    // Stored before Start, as an earlier session would have left it. The step is looked up by its
    // name, and an unknown name falls back to the first step.
    storage.PutData("TutorialCurrentStep", TutorialStep("Step0_Retired", true, "", {CountdownStep(1)}));
    Start();
    EXPECT_TRUE(tutorial->IsAtStep("Step1_Greetings"));
}

TEST_F(TutorialTest, ASkippedTutorialStaysOver) {
    Start();
    tutorial->SkipTutorial();
    // Completing a step after the skip must not bring the limit back.
    CompleteSteps(1);
    EXPECT_FALSE(IsInputLimited());
}

TEST_F(TutorialTest, OnlyTheFirstTripleOfAFeatureIsExplained) {
    using enum SlotMachineItem;
    Start();
    // Two of a kind are no triple, so this leaves nothing in the story.
    Signals::Fire(OnSlotFired{{Jackpot, Jackpot, Raid}});
    Signals::Fire(OnSlotFired{{Raid, Raid, Raid}});
    Signals::Fire(OnSlotFired{{Raid, Raid, Raid}});
    EXPECT_TRUE(tutorial->IsEventRunning("Raid"));
    Start();
    Signals::Fire(OnSlotFired{{Raid, Raid, Raid}});
    EXPECT_THAT(story, ElementsAre("+Raid"));
    // Having been shown is enough to count as completed after a restart: the story holds no
    // "-Raid".
    EXPECT_TRUE(tutorial->WasEventCompleted("Raid"));
}

TEST_F(TutorialTest, TheBetHintFollowsTheSpinThatReleasesTheBet) {
    const auto& stops = Listen<StopAutoSpinSignal>();
    const auto& clicks = Listen<HintClicked>();
    Start();
    // A spin that ends before the bet is released doesn't count, so the story is still empty after
    // both signals.
    Signals::Fire(SpinCompletedSignal{});
    Signals::Fire(BetButtonBlockedSignal{false});
    EXPECT_THAT(story, IsEmpty());

    // The first spin after the release fires the event, and the second must not fire it again.
    Signals::Fire(SpinCompletedSignal{});
    Signals::Fire(SpinCompletedSignal{});
    Complete("WaitForWin");
    Complete("BetUnlocked");
    EXPECT_THAT(story, ElementsAre("+BetUnlocked", "-BetUnlocked"));
    EXPECT_EQ(stops.size(), 1U);
    EXPECT_EQ(clicks.size(), 2U);
}

TEST_F(TutorialTest, TheSlotEventHintBlocksUntilClickedAndNeverAgain) {
    ManagersHolder::Create<CandyTaleEventManager>(CandyTaleEventConfig{});
    auto& events = ManagersHolder::Create<SlotEventsManager>(ShippedConfig<SlotEventConfigs>("SlotEventConfigs"));
    // The spin index is the value that the finished spin script stores. Both entries are needed
    // before Start, so that the controller comes up with the opening spins and the main tutorial
    // behind it.
    storage.PutData("TutorialSpinIndex", 10);
    storage.PutData("TutorialCompleted", true);
    Start();
    events.Init(nullptr);
    Signals::Fire(ShowEventTutorialSignal{});
    EXPECT_THAT(story, IsEmpty()) << "too few spins for a slot event";

    for (int spin = 0; spin < 100; ++spin) {
        Signals::Fire(SpinStartedSignal{});
    }
    Signals::Fire(ShowEventTutorialSignal{});
    EXPECT_TRUE(events.tutorialBlock);
    Signals::Fire(HintClicked{});
    EXPECT_FALSE(events.tutorialBlock);

    // The restart must find the hint already shown. If it came up again, the block would be set
    // and no click would follow here to lift it.
    Start();
    Signals::Fire(ShowEventTutorialSignal{});
    EXPECT_FALSE(events.tutorialBlock);
    EXPECT_THAT(story, ElementsAre("+CollectableUnlocked"));
}

TEST_F(TutorialTest, AGroupPlaysItsSubEventsInTheMainSceneOnly) {
    Start();
    // Clears the events on a click, as a closing hint might. If the group started Vip2 before it
    // sent the click, Vip2 would be wiped out with the rest, and the check below would fail.
    Signals::Subscribe<HintClicked>(owner, [this] { tutorial->CurrentEvents().clear(); });
    Signals::Subscribe<VipTutorialComplete>(owner, [this] { story.emplace_back("club"); });
    // Sent before the main scene is loaded, so it is ignored and is not made up for later.
    Signals::Fire(VipWindowOpenSignal{});
    EnterMainScene();
    EXPECT_THAT(story, IsEmpty());

    Signals::Fire(VipWindowOpenSignal{});
    // Repeating the signal while the group runs must not start it a second time.
    Signals::Fire(VipWindowOpenSignal{});
    Complete("Vip0");
    EXPECT_TRUE(tutorial->IsEventRunning("Vip2")) << "the hint closes before the group moves on";
    EXPECT_FALSE(tutorial->WasEventCompleted("VipContinue"));
    Complete("Vip2");
    Complete("Vip3");
    // The club's signal comes between the firing and the completion of Vip3, and the group itself
    // completes last.
    EXPECT_THAT(TakeStory(), ElementsAre("+VipContinue", "+Vip0", "-Vip0", "+Vip2", "-Vip2", "+Vip3", "club", "-Vip3",
                                         "-VipContinue"));
    // Sub-events are not remembered on their own, only the group is, which is why the signal after
    // the restart brings nothing.
    EXPECT_FALSE(tutorial->WasEventCompleted("Vip2"));

    Start();
    Signals::Fire(VipWindowOpenSignal{});
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(TutorialTest, OnlyASubEventThatHasFiredCanComplete) {
    EnterMainScene();
    Start();
    // Comes before the group has started, so it is lost. It doesn't count in advance, and the same
    // name has to be completed again below.
    Complete("TeachersDayEvent0");
    Signals::Fire(CrystalsSpendTutorialStart{});
    Complete("TeachersDayEvent0");
    Complete("TeachersDayEvent1");
    // The third sub-event waits about three seconds: it is absent at 2.9 and present at 3.1. The
    // completion sent in between is lost too.
    Advance(2.9s);
    Complete("TeachersDayEvent2");
    EXPECT_THAT(TakeStory(), ElementsAre("+TeachersDay", "+TeachersDayEvent0", "-TeachersDayEvent0",
                                         "+TeachersDayEvent1", "-TeachersDayEvent1"));

    Advance(0.2s);
    Complete("TeachersDayEvent2");
    EXPECT_THAT(story, ElementsAre("+TeachersDayEvent2", "-TeachersDayEvent2", "-TeachersDay"));
    EXPECT_THAT(tutorial->CurrentEvents(), IsEmpty());
}

TEST_F(TutorialTest, AFeatureReadsTheRunningEventsWithoutKnowingThem) {
    EnterMainScene();
    Start();
    const auto& fired = Listen<TutorialEventFiredSignal>();
    const TutorialProgress& progress = GetManager<TutorialProgress>();
    Signals::Fire(CrystalsSpendTutorialStart{});
    EXPECT_EQ(progress.ShownEventText(), "") << "neither the group nor its first sub-event has words";
    Complete("TeachersDayEvent0");
    EXPECT_EQ(progress.ShownEventText(), "TeacherTask/Tutor_01");

    std::vector<std::string> heard;
    for (const TutorialEventFiredSignal& signal : fired) {
        EXPECT_EQ(signal.eventName, signal.tutorialEvent.Name());
        EXPECT_EQ(signal.text, signal.tutorialEvent.Localization());
        EXPECT_FALSE(signal.setCardTutorial);
        heard.push_back(signal.eventName);
    }
    EXPECT_THAT(heard, ElementsAre("TeachersDay", "TeachersDayEvent0", "TeachersDayEvent1"));
    EXPECT_EQ(TutorialEvent("Cards", "", {SetCardTutorial(false)}).FiredSignal().setCardTutorial, false);
}

TEST_F(TutorialTest, AFeatureEndsAMainStepByNameOnlyWhileItWaitsThere) {
    Start();
    // Names a step further on, so it is ignored and the tutorial stays at its first step.
    Signals::Fire(CompleteTutorialStep{"Step5_CompleteDialog"});
    EXPECT_TRUE(tutorial->IsAtStep("Step1_Greetings"));
    // Ten completed steps lead to the eleventh, the dialog.
    CompleteSteps(10);
    ASSERT_TRUE(tutorial->IsAtStep("Step5_CompleteDialog"));
    Signals::Fire(CompleteTutorialStep{"Step5_CompleteDialog"});
    EXPECT_TRUE(tutorial->IsAtStep("Step6_CompleteLocations"));
}

TEST_F(TutorialTest, TheTournamentAndVipHintsPlayOnce) {
    Start();
    // The second visit repeats the same signals to the same controller and must add nothing.
    // Within a visit the unlock is sent twice as well, and still gives a single "+Vip1".
    for (int visit = 0; visit < 2; ++visit) {
        Signals::Fire(TournamentWindowOpened{});
        Signals::Fire(TournamentWindowClosed{});
        Signals::Fire(VipClubUnlockedSignal{});
        Signals::Fire(VipClubUnlockedSignal{});
        Complete("Vip1");
    }
    EXPECT_THAT(story, ElementsAre("+Tournament", "-Tournament", "+Vip1", "-Vip1"));
}

TEST_F(TutorialTest, TheSpareEventsPlayByTheirOwnTriggersAndFlags) {
    EnterMainScene();
    Start();
    std::vector<std::string> done;
    // These events are built by the test and not by the controller. The callbacks are added before
    // Initialize because an event whose flag is already set completes inside that call, and its
    // "-" would be missed otherwise. They hold references, so the list is declared before the
    // events.
    const auto follow = [&](TutorialEvent& event) {
        event.onFired.Add(owner, [&done, &event] { done.push_back("+" + event.Name()); });
        event.completed.Add(owner, [&done, &event] { done.push_back("-" + event.Name()); });
        event.Initialize();
    };

    SecretRoomEvent room;
    DossierEvent dossier;
    BonusSlotEvent bonus("BonusSlot", "", {});
    follow(room);
    follow(dossier);
    follow(bonus);
    Signals::Fire(SecretRoomShowFinish{});
    for (const char* step : {"SecretRoom1", "SecretRoom2", "SecretRoom3"}) {
        Complete(step);
    }
    Signals::Fire(ShowDossierSignal{});
    // Dossier2 has not fired yet, so this is ignored and has to be repeated after Dossier1.
    Complete("Dossier2");
    Complete("Dossier1");
    Complete("Dossier2");
    Signals::Fire(BonusEventOpenedSignal{});
    Complete("BonusSlot");
    EXPECT_THAT(done, ElementsAre("+SecretRoom", "-SecretRoom", "+Dossier", "-Dossier", "+BonusSlot", "-BonusSlot"));
    // Only the sub-events reach the story through signals; the outer events show up just in the
    // list kept by the callbacks.
    EXPECT_THAT(TakeStory(), ElementsAre("+SecretRoom1", "-SecretRoom1", "+SecretRoom2", "-SecretRoom2", "+SecretRoom3",
                                         "-SecretRoom3", "+Dossier1", "-Dossier1", "+Dossier2", "-Dossier2"));

    done.clear();
    auto& storage = GetManager<DataStorage>();
    // Must be stored before the event is initialized, as that is when it is read. The event then
    // completes without ever having fired.
    storage.PutData(SkippableEvent::FlagKey("Skipped"), true);
    SkippableEvent skipped("Skipped", "", {});
    SkippableEvent pending("Pending", "", {});
    follow(skipped);
    follow(pending);
    EXPECT_THAT(done, ElementsAre("-Skipped"));
    EXPECT_EQ(storage.TryGetData<bool>(SkippableEvent::FlagKey("Pending")), false) << "reading the flag stores it";
}

TEST_F(TutorialTest, TheSlotMachineEndsTheEventsThatAHintShowed) {
    Start();
    const TutorialProgress& progress = GetManager<TutorialProgress>();
    // Has no effect outside the main scene; the same signal after EnterMainScene starts the group.
    Signals::Fire(VipWindowOpenSignal{});
    EnterMainScene();
    Signals::Fire(VipWindowOpenSignal{});
    ASSERT_TRUE(progress.AnyEventShowing());
    EXPECT_EQ(&progress, tutorial) << "features read the controller's own state";

    Signals::Fire(HintClicked{});
    EXPECT_TRUE(progress.AnyEventShowing()) << "a closed hint alone ends nothing";
    Signals::Fire(HintEventsOverSignal{});
    EXPECT_FALSE(progress.AnyEventShowing());
    EXPECT_THAT(tutorial->CurrentEvents(), IsEmpty());
}

}  // namespace
}  // namespace hollyfen
