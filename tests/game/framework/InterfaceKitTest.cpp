/*
 * Shows the interface kit's elements from short markup, drives them with taps, held pointers and
 * simulated time, and checks the nodes afterwards. Show puts a node on the stage, Named finds one
 * by its id, and Advance or StepFrames lets starts and animations run, so a test must let time
 * pass before it reads their effect. Await runs until an animation has ended.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/InputBlocker.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/SignalTriggers.h"
#include "game/framework/ui/Carousel.h"
#include "game/framework/ui/GrayScaleChildrenComponent.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/ui/RepeatButton.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/framework/ui/WindowTabs.h"
#include "game/framework/ui/motion/FadeElements.h"
#include "game/framework/ui/motion/MoveElement.h"
#include "game/framework/ui/motion/PopIn.h"
#include "game/framework/ui/motion/ProgressTextAnimation.h"
#include "game/framework/windows/WindowAnimators.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

using InterfaceKitTest = ViewTest;
using testing::ElementsAre;

TEST_F(InterfaceKitTest, ADialogBlocksWhatIsBehindFollowsTheLanguageAndClosesByItsButton) {
    int clicks = 0;
    Node& behind = Show(R"(<TextButton at="-800 0"/>)");
    behind.Require<Button>().onClick.Add(owner, [&] { ++clicks; });
    DefineWindow("Note", R"(<Dialog component="PopupWindow" title="Common/Collect"/>)");
    windows.Open("Note");
    Advance(1s);
    // The dialog covers the button, so this tap must not count. Only the one after closing does,
    // which makes one click in all.
    Tap(behind);
    // The language changes while the dialog is open, so its title has to follow without being
    // opened again.
    Translation::Current().SetLanguageCode("es");
    EXPECT_EQ(Named("title").Find("label")->Require<Label>().Text(), "Recoger");

    Tap(Named("close"));
    Advance(1s);
    Tap(behind);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceKitTest, ATranslatedLabelInCapitalsStaysSoInAnotherLanguage) {
    auto& label = Show(R"(<Label component="LocalizedText" key="Common/Collect" upperCase="true"/>)").Require<Label>();
    EXPECT_EQ(label.Text(), "COLLECT");
    // The new translation arrives in its own case, so the capitals must be applied again on every
    // change.
    Translation::Current().SetLanguageCode("es");
    EXPECT_EQ(label.Text(), "RECOGER");
}

TEST_F(InterfaceKitTest, AButtonSinksUnderAPressAndIsGreyWhileItCannotBeUsed) {
    auto& button = Show(R"(<TextButton interactable="false"/>)").Require<Button>();
    EXPECT_TRUE(Named("plate").Require<Image>().IsGrey());
    button.SetInteractable(true);
    EXPECT_FALSE(Named("plate").Require<Image>().IsGrey());
    EXPECT_EQ(Named("label").Require<Label>().OutlineColor(), Color::Parse("rose-dark"));

    // The empty position is the origin, where the button is shown.
    Input::Current().PressPointer({});
    Advance(0.2s);
    EXPECT_LT(Named("face").Scale().x, 0.95F);
    // Only the face inside shrinks; the button's own node keeps its scale.
    EXPECT_EQ(button.GetNode().Scale().x, 1.0F);
}

TEST_F(InterfaceKitTest, AKitDefaultSizeGivesWayAlongAStretchedAxis) {
    // The stage is 1920 wide. A margin of 10 on both sides leaves 1900, and the height stays at
    // the card's default of 200. In the next line the width is an offset from the full one: 1920 -
    // 40 = 1880.
    EXPECT_EQ(Show(R"(<Card anchor="fill-top" margin="10 0"/>)").Size(), (Vec2{1900, 200}));
    EXPECT_EQ(Show(R"(<Card anchor="fill-top" size="-40 80"/>)").Size(), (Vec2{1880, 80}));
}

TEST_F(InterfaceKitTest, TabsShowOnePageAtATime) {
    auto& tabs = Show(R"(<Node><Node id="page1"/><Node id="page2"/><Tabs tabItems="#tab*" defaultTab="#tab1">
        <Tab id="tab1" content="#page1"/><Tab id="tab2" content="#page2"/></Tabs></Node>)")
                     .Find("Tabs")
                     ->Require<WindowTabs>();
    const auto shown = [&] { return std::vector{Named("page1").IsActive(), Named("page2").IsActive()}; };
    // Both calls come before the tabs have started. The later one wins, also over the default in
    // the markup.
    tabs.SetDefaultTab(1);
    tabs.SetDefaultTab(2);
    Advance(0.3s);
    EXPECT_THAT(shown(), ElementsAre(false, true));
    EXPECT_FLOAT_EQ(Named("tab2").Scale().x, 1.1F);

    Tap(Named("tab1"));
    EXPECT_THAT(shown(), ElementsAre(true, false));
    // An index of -1 selects no tab and hides every page.
    tabs.SetTabActive(-1);
    EXPECT_THAT(shown(), ElementsAre(false, false));
    // GetTab counts from 0, so with two tabs 2 is out of range, whereas SetDefaultTab(2) above
    // meant the second tab.
    EXPECT_THROW(tabs.GetTab(2), ArgumentError);
}

TEST_F(InterfaceKitTest, SmartTagsListEachLiveNodeOnceInOrderOfCreation) {
    const auto& tags = ManagersHolder::Create<SmartTagManager>();
    EXPECT_EQ(tags.Item("money"), nullptr);
    // This node is inactive and has the tag twice, yet it must be listed, and only once.
    Node& first =
        Show(R"(<SmartTag tagName="money" active="false"><Add component="SmartTag" tagName="money"/></SmartTag>)");
    Node& second = Show(R"(<SmartTag tagName="money"/>)");
    // The reference is kept while both nodes are destroyed, so the emptied list must stay in place
    // and not be removed with its last entry.
    const auto& list = *tags.Item("money");
    EXPECT_THAT(list, ElementsAre(Weak(first), Weak(second)));
    first.Destroy();
    EXPECT_EQ(FindTagged("money"), &second);
    second.Destroy();
    EXPECT_TRUE(list.empty());
}

TEST_F(InterfaceKitTest, TheRaycasterTakesTheBlockersMaskOnceTheMainSceneIsThere) {
    // The blocker has to survive the loading of the main scene below, hence the Persistent
    // component.
    auto& blocker = Show(R"(<InputBlocker component="Persistent"/>)").Require<InputBlocker>();
    blocker.Init();
    // No main scene exists yet, so the mask must be remembered and applied once its raycaster
    // appears.
    blocker.SetRaycastLayer();
    engine.Templates().Define("Scenes/Main", R"(<OrderedRaycaster ignoreMaskLayer="false">
        <Button id="lit" size="99" layer="Tutorial"/><Button id="cover" size="99"/></OrderedRaycaster>)");
    Stage::Current().LoadScene("Main");
    StepFrames();
    // Both buttons lie at the origin, but only "lit" is on the layer that the mask lets through.
    EXPECT_THAT(Input::Current().HitTest({}), ElementsAre(&Named("lit")));
    blocker.SetDefaultRaycastLayer();
    // Without the mask both are hit, the later sibling first because it lies on top.
    EXPECT_THAT(Input::Current().HitTest({}), ElementsAre(&Named("cover"), &Named("lit")));
}

TEST_F(InterfaceKitTest, TriggersFireTheirSignalUnderTheBaseTypeOnly) {
    const auto& base = Listen<Signal>();
    const auto& own = Listen<HideMainUISignal>();
    // The first two triggers name real signals and fire. Button is a known type but no signal,
    // which is logged; Nonsense is no known type, which is an error.
    for (const char* xml : {R"(<Button component="ButtonSignalTrigger" size="99">
                                 <Field name="signal" typeName="HideMainUISignal" signalParams="true"/></Button>)",
                            R"(<OnMouseDownFireSignal size="99" typeName="RestartGameSignal"/>)",
                            R"(<OnMouseDownFireSignal size="99" typeName="Button"/>)",
                            R"(<OnMouseDownFireSignal size="99" typeName="Nonsense"/>)"}) {
        Node& trigger = Show(xml);
        // A frame lets the trigger start before it is tapped.
        StepFrames();
        Tap(trigger);
    }
    ASSERT_EQ(base.size(), 2U);
    // The listener for the base type still receives the concrete signal, with "true" from
    // signalParams as its value. The cast throws if any other type was sent.
    EXPECT_TRUE(std::any_cast<HideMainUISignal>(base[0].value).value);
    // Listeners for the concrete type hear nothing from a trigger.
    EXPECT_TRUE(own.empty());
    EXPECT_TRUE(Logged("Type name Button is not child type of Signal."));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Nonsense")));
}

TEST_F(InterfaceKitTest, ARepeatButtonFiresOnlyWhileHeldPastItsDelay) {
    int repeats = 0;
    Show(R"(<RepeatButton size="99"/>)").Require<RepeatButton>().onHoldClick.Add(owner, [&] { ++repeats; });
    // The counter is not reset between the two holds; the first adds nothing, so 3 is the count of
    // the second alone.
    for (const auto& [held, expected] : {std::pair{0.45s, 0}, std::pair{0.77s, 3}}) {
        Input::Current().PressPointer({});
        Advance(held);
        Input::Current().ReleasePointer({});
        // Time goes on after the release to show that no further repeat comes.
        Advance(1s);
        EXPECT_EQ(repeats, expected);
    }
}

TEST_F(InterfaceKitTest, APopFadesInAtOnceAndGrowsAfterItsDelayOnEveryActivation) {
    Node& node = Show(R"(<Image component="PopInAnimation PopInElement" delay="1" maxScale="1.5"/>)");
    Advance(0.9s);
    // Switching the node off and on just before the delay is up must start the delay again.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(node.Require<Image>().Alpha(), 0.0F);
    Advance(0.5s);
    EXPECT_EQ(node.Require<Image>().Alpha(), 1.0F);
    // If the first 0.9 s still counted, growth would have begun 0.1 s after the node came back. At
    // 0.5 s the image is fully visible but its scale is still 0.
    EXPECT_EQ(node.Scale().x, 0.0F);
    Advance(0.6s);
    // 1.1 s after the activation the scale is near maxScale, its highest point.
    EXPECT_NEAR(node.Scale().x, 1.5F, 0.05F);
    Advance(1s);

    float scaleAtPeak = 0.0F;
    // The callback writes to a local, so the animation is awaited to its end before the test
    // leaves.
    Await(node.Require<PopInElement>().Appear([&] { scaleAtPeak = node.Scale().x; }).Ended());
    EXPECT_EQ(scaleAtPeak, 1.0F);
}

/// The scales that a node passes through, frame by frame, until `time` is up.
std::vector<float> Frames(ViewTest& test, const Node& node, Seconds time) {
    std::vector<float> seen;
    // Rounding keeps the last frame when the division falls just below a whole number.
    for (long frame = std::lround(time / CoreTest::FrameTime); frame > 0; --frame) {
        test.StepFrames();
        seen.push_back(node.Scale().x);
    }
    return seen;
}

TEST_F(InterfaceKitTest, APopInOneStrokeOvershootsAlongItsCurveAndLandsOnItsRestInItsTime) {
    Node& window = Show(R"(<Node component="DefaultWindowAnimator" startScale="0.45" animationDuration="0.2"/>)");
    bool entered = false;
    window.Require<DefaultWindowAnimator>().Appear([&] { entered = true; });
    // Appear sets the start scale at once, before any frame has passed.
    EXPECT_EQ(window.Scale().x, 0.45F);
    std::vector<float> seen = Frames(*this, window, 0.2s);
    EXPECT_GT(std::ranges::max(seen), 1.02F);
    // The scale may only rise until its peak; a dip on the way would break the sorted order.
    EXPECT_TRUE(std::ranges::is_sorted(seen.begin(), std::ranges::max_element(seen)));
    // The scale must be exactly 1 when the duration is up, while the callback may come one frame
    // later.
    EXPECT_EQ(window.Scale().x, 1.0F);
    StepFrames();
    EXPECT_TRUE(entered);

    // An elastic pop swings back under its rest after passing it, before it settles there.
    Node& stamp = Show("<Node/>");
    stamp.SetScale(0.0F);
    PopScale(stamp, Vec2{2.0F, 1.0F}, 0.6s, PopCurve::Elastic(1.2F, 0.3F));
    seen = Frames(*this, stamp, 0.6s);
    const auto peak = std::ranges::max_element(seen);
    EXPECT_GT(*peak, 2.0F);
    // The search starts at the peak, because the values on the way up lie below 2 in any case.
    EXPECT_LT(*std::min_element(peak, seen.end()), 2.0F);
    EXPECT_EQ(stamp.Scale(), (Vec2{2.0F, 1.0F}));
}

TEST_F(InterfaceKitTest, ElementsWaitOutOfSightUntilTheyArePlayed) {
    Node& node = Show(R"(<Image component="MoveElement FadeInElement CanvasFadeElement" at="10 20" offset="0 500"
        overrideEnd="true" endOffset="-900 0"/>)");
    // The element waits at its place plus the offset: 20 + 500 = 520.
    EXPECT_EQ(node.Position(), (Vec2{10, 520}));
    EXPECT_EQ(node.Scale().x, 2.0F);
    // Neither alpha can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(node.Alpha() + node.Require<Image>().Alpha(), 0.0F);

    node.Require<MoveElement>().Appear();
    node.Require<FadeInElement>().FadeIn();
    // Only the canvas fade is awaited, so the move and the other fade must have ended by then.
    Await(node.Require<CanvasFadeElement>().FadeCanvas(0.5F).Ended());
    EXPECT_EQ(node.Position(), (Vec2{10, 20}));
    EXPECT_EQ(node.Scale().x, 1.0F);
    EXPECT_EQ(node.Alpha() * node.Require<Image>().Alpha(), 0.5F);
    Await(node.Require<MoveElement>().Disappear().Ended());
    // With overrideEnd the end offset is the target itself; added to the resting place it would
    // give -890, 20.
    EXPECT_EQ(node.Position(), (Vec2{-900, 0}));
}

TEST_F(InterfaceKitTest, ASignedAmountDriftsItsOwnWayAndIsPutBack) {
    auto& animation = Show(R"(<ProgressTextAnimation canvasGroup="#self" increaseText="#gain" decreaseText="#loss"
        offset="0 -80"><Label id="gain" active="false"/><Label id="loss" active="false"/></ProgressTextAnimation>)")
                          .Require<ProgressTextAnimation>();
    // With no change there is nothing to show, so the task is already done.
    EXPECT_TRUE(animation.Animate(0).IsDone());
    for (const auto& [amount, name, text] : {std::tuple{3, "gain", "+3"}, std::tuple{-3, "loss", "-3"}}) {
        const Task<> drift = animation.Animate(amount);
        Advance(0.5s);
        EXPECT_EQ(Named(name).Require<Label>().Text(), text);
        // The product is positive only if y has the sign of the amount: a gain drifts up and a
        // loss down.
        EXPECT_GT(Named(name).Position().y * static_cast<float>(amount), 0.0F);
        Await(drift);
        EXPECT_FALSE(Named(name).IsActive());
        // The label returns to its start, so that another run does not begin where this one ended.
        EXPECT_EQ(Named(name).Position(), Vec2{});
    }
}

TEST_F(InterfaceKitTest, IdleMotionsRunByThemselves) {
    // ShakeLight and MoveMultuplier both have a sprite field, so the attribute names its component
    // before the dot.
    Show(R"(<GlowingAnimation rayList="#ray*" rotationSpeed="10" endScale="2" delay="2">
        <Node id="ray1"/><Node id="ray2"/>
        <RotationComponent id="turner" speed="2"/>
        <Image id="lamp" component="ShakeLight MoveMultuplier" ShakeLight.sprite="#self" MoveMultuplier.sprite="#self"
               frequency="2"/>
        <Label id="nearest" component="TestNormalizedPosition" label="#self" count="#ray*"/></GlowingAnimation>)");
    Step(1s);
    EXPECT_EQ(Named("ray1").Scale().x, 2.0F);
    // The first ray starts at once and has reached its end scale, while the second still waits for
    // its delay of 2 s.
    EXPECT_EQ(Named("ray2").Scale().x, 1.0F);
    EXPECT_EQ(Named("ray1").Rotation(), 10.0F);
    // Neighbouring rays turn in opposite directions at the same speed.
    EXPECT_EQ(Named("ray2").Rotation(), -10.0F);
    EXPECT_EQ(Named("turner").Rotation(), 2.0F);
    EXPECT_NEAR(Named("lamp").Require<Image>().Alpha(), 0.5F, 0.01F);
    EXPECT_NEAR(Named("lamp").Require<Image>().Brightness(), 1.0F / 6.0F, 0.01F);
    EXPECT_EQ(Named("nearest").Require<Label>().Text(), "01");
}

TEST_F(InterfaceKitTest, AShineHiddenForAWhileBreathesOnWhereOneNeverHiddenDoes) {
    // The name goes into every id, so that two copies can stand in one scene and each finds only
    // its own rays.
    const auto shine = [](std::string_view name) {
        return fmt::format(R"(<Node id="{0}"><GlowingAnimation scaleDuration="0.7" startScale="0.9" endScale="1.2"
            delay="0.25" rayList="#{0}ray*"><Node id="{0}ray1"/><Node id="{0}ray2"/></GlowingAnimation></Node>)",
                           name);
    };
    Show(fmt::format("<Node>{}{}</Node>", shine("seen"), shine("hidden")));
    Advance(0.4s);
    Named("hidden").SetActive(false);
    const Vec2 held = Named("hiddenray1").Scale();
    // 3.3 s is no whole number of strokes of 0.7 s, as 3.3 / 0.7 is about 4.7. Going on from the
    // held scale would therefore be out of step with the other copy.
    Advance(3.3s);
    EXPECT_EQ(Named("hiddenray1").Scale(), held);
    // Shown in the middle of a frame, after the tweens have moved.
    Named("hidden").SetActive(true);
    // The first comparison comes before any frame is stepped, so the rays must have caught up in
    // the activation itself.
    for (int frame = 0; frame < 150; ++frame) {
        for (const char* ray : {"ray1", "ray2"}) {
            const Vec2 seen = Named(std::string("seen") + ray).Scale();
            const Vec2 shown = Named(std::string("hidden") + ray).Scale();
            // An assertion ends the test at the first difference instead of reporting it for every
            // later frame.
            ASSERT_NEAR(shown.x, seen.x, 1e-5F) << ray << " at frame " << frame;
            ASSERT_NEAR(shown.y, seen.y, 1e-5F) << ray << " at frame " << frame;
        }
        StepFrames();
    }
}

TEST_F(InterfaceKitTest, GreyScaleReachesOnlyTheImagesThatWereActive) {
    Node& node = Show(
        R"(<GrayScaleChildrenComponent><Image id="shown"/><Image id="hidden" active="false"/></GrayScaleChildrenComponent>)");
    // The hidden image is inactive at this moment and is passed over.
    node.Require<GrayScaleChildrenComponent>().SetGrayscale(true);
    EXPECT_TRUE(Named("shown").Require<Image>().IsGrey());
    EXPECT_FALSE(Named("hidden").Require<Image>().IsGrey());
}

TEST_F(InterfaceKitTest, ACarouselShowsManyRecordsOnTheFewCardsInSightAndComesToRestOnOne) {
    engine.Templates().Define("TestCard", R"(<Node size="100"/>)");
    auto& carousel = Show(R"(<ScrollView component="Carousel" size="500 300" direction="Horizontal" content="#length"
        pageSize="100" skipsPages="true" cardSpacing="100" cardTemplate="TestCard" offsetOverDistance="0 0, 9 900"
        scaleOverDistance="0 1, 1 0.5" alphaOverDistance="0 1, 2 1, 2.5 0"><Node id="length" anchor="fill-left"/>
        </ScrollView>)")
                         .Require<Carousel>();
    // The map is keyed by node, so its size is the number of cards ever used, not the number of
    // records shown.
    std::map<const Node*, int> cards;
    std::vector<int> selected;
    float position = -1.0F;
    carousel.onCardShown.Add(owner, [&](Node* card, int index) { cards[card] = index; });
    carousel.onItemSelected.Add(owner, [&](int index) { selected.push_back(index); });
    carousel.onPositionChanged.Add(owner, [&](float at) { position = at; });
    carousel.SetCount(20);
    StepFrames();
    // The view reaches 250 to each side of the middle, 2.5 records at a spacing of 100. At record
    // 0 only 0, 1 and 2 are in sight.
    EXPECT_EQ(cards.size(), 3);

    carousel.ScrollTo(10, 0.5s);
    Advance(1s);
    EXPECT_EQ(position, 10.0F);
    EXPECT_EQ(selected.back(), 10);
    // Many records have gone by on the way to 10, but only five nodes exist, because cards that
    // leave the view are used again.
    ASSERT_EQ(cards.size(), 5);
    std::vector<int> order;
    for (const Node* card : carousel.GetNode().Children()) {
        // The carousel has other children too, such as the content node, so only known cards are
        // looked at.
        if (cards.contains(card)) {
            EXPECT_EQ(carousel.IndexOf(*card), cards[card]);
            order.push_back(cards[card]);
            const float distance = std::abs(static_cast<float>(cards[card]) - 10.0F);
            // The scale falls from 1 to 0.5 over the first record of distance and stays there.
            EXPECT_EQ(card->Scale().x, distance >= 1.0F ? 0.5F : 1.0F);
        }
    }
    // Cards that are used again must also be put back in the order of their records among the
    // siblings.
    EXPECT_THAT(order, ElementsAre(8, 9, 10, 11, 12));

    // A fling passes several records and comes to rest on a whole one, still on five cards.
    Input::Current().PressPointer({0, 0});
    for (int frame = 1; frame <= 3; ++frame) {
        // Three moves of 60 to the left drag the view by 180, which is 1.8 records.
        Input::Current().MovePointer({-60.0F * static_cast<float>(frame), 0});
        StepFrames();
    }
    Input::Current().ReleasePointer({-180, 0});
    Advance(3s);
    // The drag alone would end at 10 + 1.8 = 11.8, so anything past 12 comes from the speed at the
    // release.
    EXPECT_GT(position, 12.0F);
    EXPECT_EQ(position, std::round(position));
    EXPECT_EQ(selected.back(), static_cast<int>(position));
    EXPECT_EQ(cards.size(), 5);
}

}  // namespace
}  // namespace hollyfen
