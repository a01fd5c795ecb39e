#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialScript.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "platform/translation/Translation.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class TutorialViewsTest : public GameTest {
public:
    static Node& Named(std::string_view name) { return *Weak<Node>(Stage::Current().Root().Find(name)); }

    void StartTutorial() {
        LaunchAsNewPlayer();
        Play("until open PrivacyPolicyWindow \n tap accept \n until tappable continue");
    }

    void CompleteSteps(int count) {
        for (int i = 0; i < count; ++i) {
            RunningStep()->CompleteStep();
        }
        Play("wait 0.1");
    }

    bool IsVisible(const std::string& node) { return Get("visible " + node) == "1"; }
};

TEST_F(TutorialViewsTest, EverySubEventOfTheRoomTourHasItsOverlayAndTextAndTheLastLeavesNothingBehind) {
    Launch();
    Signals::Fire<SecretRoomShowReworkFinish>();
    for (int number = 1; number <= 7; ++number) {
        const std::string name = fmt::format("SecretRoom{}_rework", number);
        SCOPED_TRACE(name);
        Play("wait 0.5");
        EXPECT_TRUE(IsVisible(number < 7 ? name : "SecretRoom6_rework"));
        EXPECT_EQ(Get("text speech"), Translate(RunningEvent(name)->Localization()));
        // The first points at the key, which alone can be tapped; the fourth only tells something, and a tap anywhere
        // goes on.
        EXPECT_EQ(Get("buttons"), number == 1 ? "secretRoomButton" : number == 4 ? "roomTold" : "");
        Signals::Fire(CompleteEventStep{name});
    }
    EXPECT_FALSE(IsVisible("speech"));
    Play("tap SpinButton");
}

TEST_F(TutorialViewsTest, TheSlotEventsOverlayGoesWithItsHint) {
    Launch();
    const TutorialEvent event("CollectableUnlocked", "",
                              {WindowStyleOption(WindowStyle::SlotsWindowBG), BlockBackground("CollectableUnlocked")});
    Signals::Fire(TutorialEventFiredSignal{event});
    EXPECT_TRUE(IsVisible("CollectableUnlocked"));

    Play("tap closeHint \n tap SpinButton");
    EXPECT_FALSE(IsVisible("CollectableUnlocked"));
}

TEST_F(TutorialViewsTest, ALentControlIsHighlightedAndComesBackToItsPlaceAtTheNextEvent) {
    Launch();
    Play(R"(show <MoveParentOnEvent tag="Vip1" target="#lent" parent="#stage" overriderPosition="true" pos="0 50">)"
         R"(<Node id="home" at="100 0"><Node id="lent" at="10 20"/><Node/></Node><Node id="stage" at="-300 0"/>)"
         "</MoveParentOnEvent> \n wait 0.1");
    const Node& lent = Named("lent");

    Signals::Fire<VipClubUnlockedSignal>();
    EXPECT_EQ(lent.Parent()->Name(), "stage");
    EXPECT_EQ(lent.WorldPosition(), Vec2(110.0F, 70.0F));
    EXPECT_EQ(lent.GetLayer(), Layer::Tutorial);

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
    const auto shown = [] {
        std::string names;
        for (const char* name : {"late", "shy", "elsewhere", "due", "tip"}) {
            names += Named(name).IsActiveInScene() ? std::string(name) + " " : "";
        }
        return names;
    };

    EXPECT_EQ(shown(), "shy ");
    CompleteSteps(1);
    EXPECT_EQ(shown(), "late due tip ");
    CompleteSteps(1);
    EXPECT_EQ(shown(), "shy due ");
}

TEST_F(TutorialViewsTest, TheFirstSpinIsBroughtIntoViewAndNoWindowOpensOverIt) {
    StartTutorial();
    Play("set Energy 60");
    CompleteSteps(13);
    ASSERT_EQ(RunningStep()->Name(), FirstSpinStep);

    Play("wait 3");
    EXPECT_EQ(Get("windows"), "");
    Play("tap SpinButton \n until open SuperBetIsOnWindow");
}

TEST_F(TutorialViewsTest, TheGuideIsThereAgainAfterARestart) {
    StartTutorial();
    Play("restart \n wait 1 \n until tappable continue \n tap continue \n wait 1");
    EXPECT_EQ(Get("text speech"), Translate("Tutorial/2021/Step_2"));
}

}  // namespace
}  // namespace hollyfen
