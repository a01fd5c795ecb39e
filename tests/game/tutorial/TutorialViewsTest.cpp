/*
 * Plays the tutorial in a launched game and checks what a player would see. Play sends script
 * lines to the game, Get reads its state back as text, and signals are fired directly where a test
 * needs no whole tutorial run. Overlays, spoken text and tappable buttons are compared with the
 * running event or step, so they have to change together. Game time passes through the waits in
 * the scripts, which give the views the moment they need before a check.
 */
#include <array>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialScript.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/GuideControls.h"
#include "platform/translation/Translation.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class TutorialViewsTest : public GameTest {
public:
    // The result of Find is dereferenced at once, so the name has to be in the current stage's
    // tree.
    static Node& Named(std::string_view name) { return *Weak<Node>(Stage::Current().Root().Find(name)); }

    void StartTutorial() {
        LaunchAsNewPlayer();
        Play("until open PrivacyPolicyWindow \n tap accept \n until tappable continue");
    }

    // Asks for the running step anew on each pass, since completing one moves the script on. The
    // views get their 0.1 seconds after the last step, not between steps.
    void CompleteSteps(int count) {
        for (int i = 0; i < count; ++i) {
            RunningStep()->CompleteStep();
        }
        Play("wait 0.1");
    }

    bool IsVisible(const std::string& node) { return Get("visible " + node) == "1"; }
};

TEST_F(TutorialViewsTest, EverySubEventOfTheRoomTourHasItsOverlayAndTextAndTheLastLeavesNothingBehind) {
    // The third start opens the room, and its tour begins.
    Launch();
    Play("relaunch \n relaunch");
    // The one control that each sub-event leaves to tap; the fourth only tells something, and a tap anywhere goes on.
    const std::array<std::string_view, 7> controls{"secretRoomButton", "coach/pick",          "free", "roomTold",
                                                   "dossier",          "DossierWindow/close", "back"};
    for (int number = 1; number <= 7; ++number) {
        const std::string name = fmt::format("SecretRoom{}_rework", number);
        const std::string control(controls[number - 1]);
        SCOPED_TRACE(name);
        Play("until tappable " + control + " \n wait 0.5");
        // The seventh sub-event has no overlay of its own: the sixth's stays up, while the text
        // checked below is already the seventh's.
        EXPECT_TRUE(IsVisible(number < 7 ? name : "SecretRoom6_rework"));
        EXPECT_EQ(Get("text speech"), Translate(RunningEvent(name)->Localization()));
        EXPECT_EQ(Get("buttons"), control == "DossierWindow/close" ? "close" : control);
        Play("tap " + control);
    }
    Play("wait 1");
    EXPECT_FALSE(IsVisible("speech"));
    Play("tap SpinButton");
}

TEST_F(TutorialViewsTest, AGuideGivesWayWhileItsControlIsCoveredAndComesBackWithItWhereItWas) {
    Launch();
    Play("relaunch \n relaunch \n until tappable secretRoomButton \n wait 0.5");
    ASSERT_EQ(Get("buttons"), "secretRoomButton");

    // A window over the key: the guide is out of sight and out of the way, and the window can be used.
    Play("open SettingsWindow \n until tappable SettingsWindow/close \n wait 0.5");
    EXPECT_FALSE(IsVisible("SecretRoom1_rework"));
    EXPECT_FALSE(IsVisible("speech"));
    EXPECT_NE(Get("buttons"), "");
    // What a dead end's report names: the main screen hides its controls under a window.
    EXPECT_THAT(GuideControls::Report(), testing::HasSubstr("SecretRoom1_rework (gives way) waits for "));
    EXPECT_THAT(GuideControls::Report(), testing::EndsWith("secretRoomButton: hidden"));
    Play("tap SettingsWindow/close \n until closed SettingsWindow \n wait 0.5");

    // Back with its control, at the same sub-event.
    EXPECT_TRUE(IsVisible("SecretRoom1_rework"));
    // The event is looked up by its name again: covering the control hid the view, but the script
    // did not move on.
    EXPECT_EQ(Get("text speech"), Translate(RunningEvent("SecretRoom1_rework")->Localization()));
    EXPECT_EQ(Get("buttons"), "secretRoomButton");
    Play("tap secretRoomButton \n until tappable coach/pick \n wait 0.5");
    EXPECT_TRUE(IsVisible("SecretRoom2_rework"));

    // In the room too, and only until the window is closed.
    Play("open SettingsWindow \n until tappable SettingsWindow/close \n wait 0.5");
    EXPECT_FALSE(IsVisible("SecretRoom2_rework"));
    Play("tap SettingsWindow/close \n until closed SettingsWindow \n wait 0.5");
    EXPECT_TRUE(IsVisible("SecretRoom2_rework"));
    EXPECT_EQ(Get("buttons"), "coach/pick");
}

TEST_F(TutorialViewsTest, TheSlotEventsOverlayGoesWithItsHint) {
    Launch();
    const TutorialEvent event("CollectableUnlocked", "",
                              {WindowStyleOption(WindowStyle::SlotsWindowBG), BlockBackground("CollectableUnlocked")});
    Signals::Fire(event.FiredSignal());
    EXPECT_TRUE(IsVisible("CollectableUnlocked"));

    Play("tap closeHint \n tap SpinButton");
    EXPECT_FALSE(IsVisible("CollectableUnlocked"));
}

TEST_F(TutorialViewsTest, ALentControlIsHighlightedAndComesBackToItsPlaceAtTheNextEvent) {
    Launch();
    // In the world, lent starts at 100 + 10, 0 + 20. pos adds 0 50 to that, which gives the 110,
    // 70 expected below; the stage's own -300 plays no part. The empty sibling after lent makes
    // its place among the children checkable.
    Play(R"(show <MoveParentOnEvent tag="Vip1" target="#lent" parent="#stage" overriderPosition="true" pos="0 50">)"
         R"(<Node id="home" at="100 0"><Node id="lent" at="10 20"/><Node/></Node><Node id="stage" at="-300 0"/>)"
         "</MoveParentOnEvent> \n wait 0.1");
    const Node& lent = Named("lent");

    Signals::Fire<VipClubUnlockedSignal>();
    EXPECT_EQ(lent.Parent()->Name(), "stage");
    EXPECT_EQ(lent.WorldPosition(), Vec2(110.0F, 70.0F));
    EXPECT_EQ(lent.GetLayer(), Layer::Tutorial);

    // Another signal than the one that lent the node ends the loan. Parent, child index, local
    // position and layer all have to be restored.
    Signals::Fire<SecretRoomShowReworkFinish>();
    EXPECT_EQ(&Named("home").Child(0), &lent);
    EXPECT_EQ(lent.Position(), Vec2(10.0F, 20.0F));
    EXPECT_EQ(lent.GetLayer(), Layer::UI);
}

TEST_F(TutorialViewsTest, NodesComeAndGoWithTheirSteps) {
    StartTutorial();
    Play(R"(show <Node><HideOnTutorial name="late" exclusionSteps="Step2_GirlsInfo"/>)"
         R"(<HideOnSteps name="shy" steps="Step2_GirlsInfo"/>)"
         R"(<HideOnStepsWithLocation name="elsewhere" containerType="SlotMachine"/>)"
         R"(<TutorialButton name="due" stepName="Step2_GirlsInfo" hints="#tip"><Node id="tip"/></TutorialButton>)"
         "</Node> \n wait 0.1");
    // Joins the names of the active nodes in the fixed order of the list, each followed by a
    // space, so one comparison covers the hidden ones too.
    const auto shown = [] {
        std::string names;
        for (const char* name : {"late", "shy", "elsewhere", "due", "tip"}) {
            names += Named(name).IsActiveInScene() ? std::string(name) + " " : "";
        }
        return names;
    };

    // In the first step shy shows, since its listed step is not running, while late and due wait
    // for theirs. elsewhere stays out of all three results.
    EXPECT_EQ(shown(), "shy ");
    CompleteSteps(1);
    EXPECT_EQ(shown(), "late due tip ");
    CompleteSteps(1);
    // With the step over, the button due stays but its hint goes, and late and shy change places
    // again.
    EXPECT_EQ(shown(), "shy due ");
}

TEST_F(TutorialViewsTest, TheFirstSpinIsBroughtIntoViewAndNoWindowOpensOverIt) {
    StartTutorial();
    Play("set Energy 60");
    // Thirteen completions lead to the first spin. The assertion stops the test if the script
    // gains or loses a step before it.
    CompleteSteps(13);
    ASSERT_EQ(RunningStep()->Name(), FirstSpinStep);

    // The window is held back, not dropped: nothing opens for three seconds, and
    // SuperBetIsOnWindow comes after the spin.
    Play("wait 3");
    EXPECT_EQ(Get("windows"), "");
    Play("tap SpinButton \n until open SuperBetIsOnWindow");
}

TEST_F(TutorialViewsTest, TheGuideIsThereAgainAfterARestart) {
    StartTutorial();
    // A tap on continue has to bring the second step's text, which shows that the guide still
    // works after the restart and is not merely drawn.
    Play("restart \n wait 1 \n until tappable continue \n tap continue \n wait 1");
    EXPECT_EQ(Get("text speech"), Translate("Tutorial/2021/Step_2"));
}

}  // namespace
}  // namespace hollyfen
