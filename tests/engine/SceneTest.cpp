/*
 * Builds small node trees, mostly from XML, and checks their hooks, pointer hits, draw order,
 * templates and tweens. Show and Named give the nodes, StepFrames, Step and Advance let time pass,
 * and Tap, TapAt and Drag send the pointer. Components declared here record what reaches them:
 * Tracer and Listener write into one shared string, so a test clears it before the part it
 * compares. Console is the target for fields, references and methods bound from templates, and the
 * filters narrow the hits of the input.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/async/Wait.h"
#include "core/io/TemporaryFolder.h"
#include "engine/draw/DrawList.h"
#include "engine/input/HitFilter.h"
#include "engine/scene/Placement.h"
#include "engine/templates/FieldBinder.h"
#include "engine/templates/TemplateElement.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawScene.h"
#include "engine/ui/ShowWhole.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string trace;

/// Writes its hooks into the trace.
struct Tracer final : Component {
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("on"); }
    void OnStarted() override { Note("started"); }
    void OnUpdate() override { Note("update"); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }
    void Note(const char* hook) const { trace += GetNode().Name() + '.' + hook + ' '; }
};
HOLLYFEN_COMPONENT(Tracer);

// One element of the list that a template fills through Item tags. The icon may be left out,
// unlike a Ref such as the console's button, whose absence is refused with a ParseError.
struct Prize {
    void Describe(Fields& fields) {
        fields("amount", amount);
        fields("icon", icon);
    }

    int amount = 0;
    OptionalRef<Node> icon;
};

struct Console final : Component {
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("stars", stars);
        fields("prizes", prizes);
        fields("wait", wait);
        fields.Method("Count", *this, &Console::Count);
    }
    void Count() { ++clicks; }

    Ref<Button> button;
    std::vector<Ref<Node>> stars;
    std::vector<Prize> prizes;
    Seconds wait{};
    int clicks = 0;
};
HOLLYFEN_COMPONENT(Console);

struct TutorialOnly final : HitFilter {
    void Filter(std::vector<Node*>& hits) const override {
        std::erase_if(hits, [](const Node* node) { return node->GetLayer() != Layer::Tutorial; });
    }
};

struct FrontOnly final : HitFilter {
    int Priority() const override { return 1; }
    // Taking the smaller of size and one keeps an empty list empty; a plain resize to one would
    // add a null node to it.
    void Filter(std::vector<Node*>& hits) const override { hits.resize(std::min<std::size_t>(hits.size(), 1)); }
};

/// A filter that templates may name, which lets nothing through while enabled.
struct Blindfold final : HitFilter {
    void Filter(std::vector<Node*>& hits) const override { hits.clear(); }
};
HOLLYFEN_COMPONENT(Blindfold);

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInTheirOrder) {
    trace.clear();
    Node& node = Show(R"(<Tracer name="a"><Tracer id="b" active="false"/></Tracer>)");
    StepFrames();
    Named("b").SetActive(true);
    node.Destroy();
    StepFrames();
    // Node b hears each hook before its parent. It is created though inactive, hears on when
    // switched on, and then has neither started nor update, since its destruction follows before
    // the next frame. The destroyed hooks come after both off hooks.
    EXPECT_EQ(trace, "b.created a.created a.on a.started a.update b.on b.off a.off b.destroyed a.destroyed ");
}

TEST_F(SceneTest, AClickMayDestroyItsOwnNodeAndAllThatRanForItEnds) {
    struct Counter final : Component, IPointerHandler {
        explicit Counter(int& count) : count(count) {}
        void OnPointerClick(const PointerEvent& /*event*/) override { ++count; }
        int& count;
    };
    Node& node = Show(R"(<Node component="Button" size="200"/>)");
    auto& button = node.Require<Button>();
    // One counter serves five ways in which the click or its aftermath could still arrive: the
    // added handler, the tween, the sequence, the delayed call and the second listener. It stays
    // at 0 only if each of them has ended.
    int calls = 0;
    node.AddComponent<Counter>(calls);
    Tween::Scale(node, 2.0F, 0.1s).OnComplete(owner, [&] { ++calls; });
    Sequence(button).AppendInterval(0.1s).AppendCallback([&] { ++calls; });
    CallAfter(button, 0.1s, [&] { ++calls; });
    button.onClick.Add(button, [&] {
        node.Destroy();
        // The button is used once more after its node was told to go, so the component has to last
        // until the listener returns.
        button.SetInteractable(false);
    });
    button.onClick.Add(button, [&] { ++calls; });

    const Weak<Node> handle = node;
    Tap(node);
    // A Weak whose node is gone turns false at once, before a frame passes, and throws when
    // followed rather than giving a dangling reference.
    EXPECT_FALSE(handle);
    Advance(1s);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(*handle, Error);
}

/// Switches off or destroys its own node as soon as it is created.
struct Quitter final : Component {
    void Describe(Fields& fields) override { fields("destroy", destroy); }
    void OnCreated() override { destroy ? GetNode().Destroy() : SetActive(false); }
    bool destroy = false;
};
HOLLYFEN_COMPONENT(Quitter);

TEST_F(SceneTest, ACreatedHookMayDeactivateOrDestroyItsOwnNode) {
    trace.clear();
    Node& node = Show(R"(<Tracer name="a">
        <Tracer id="off" component="Quitter"><Tracer id="below"/></Tracer>
        <Tracer id="gone" component="Quitter" destroy="true"/>
        <Tracer id="after"/></Tracer>)");
    StepFrames();
    // The node gone leaves while the tree is still being built, so its sibling after is created
    // later than gone is destroyed. Neither off nor below is switched on, since off went inactive
    // in its created hook, before the tree as a whole came on.
    EXPECT_EQ(trace,
              "below.created off.created gone.created gone.destroyed after.created a.created after.on a.on "
              "after.started a.started after.update a.update ");
    EXPECT_THAT(node.Children(), ElementsAre(&Named("off"), &Named("after")));
    trace.clear();
    Named("off").SetActive(true);
    StepFrames();
    EXPECT_EQ(trace, "below.on off.on below.started off.started after.update a.update below.update off.update ");
}

/// Hears what the application tells every component.
struct Listener final : Component {
    void OnPauseChanged(bool paused) override { trace += paused ? "pause " : "resume "; }
    void OnFocusChanged(bool focused) override { trace += focused ? "focus " : "blur "; }
    void OnQuit() override { trace += "quit "; }
};

TEST_F(SceneTest, MovesKeepTheWorldOrTheLocalPlaceAndLookupsReachInactiveNodes) {
    Node& scene = Show(R"(
        <Node>
          <Node id="a" at="100 0" scale="2"><Node id="moved" at="10 10"/></Node>
          <Node id="b" at="-50 0" rotation="90"><Node id="hidden" active="false" component="Console" button="#b2">
            <Button id="b2"/></Node></Node>
        </Node>)");
    Node& moved = Named("moved");
    moved.SetParentKeepingWorldPosition(Named("b"));
    // Parent a stands at x = 100 with scale 2, so the local (10, 10) lies at 100 + 2 * 10 = 120
    // and 0 + 2 * 10 = 20 in the world. The move to b, which is turned and stands elsewhere, has
    // to rewrite the local place to keep that.
    EXPECT_NEAR(moved.WorldPosition().x, 120.0F, 0.01F);
    EXPECT_NEAR(moved.WorldPosition().y, 20.0F, 0.01F);
    moved.SetParent(Named("a"));
    EXPECT_NEAR(moved.WorldPosition().x, 100.0F + 2 * moved.LocalPosition().x, 0.01F);
    moved.SetSiblingIndex(0);
    EXPECT_EQ(moved.SiblingIndex(), 0);
    EXPECT_EQ(Named("a").Child(0).Name(), "moved");

    // Node hidden is inactive, so the plain lookup passes it by and the one given true finds it.
    // Searching upwards from b2 and finding by name reach inactive nodes without being asked.
    EXPECT_EQ(scene.GetComponentInChildren<Console>(), nullptr);
    Console* console = scene.GetComponentInChildren<Console>(true);
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(Named("b2").GetComponentInParents<Console>(), console);
    EXPECT_EQ(root.Find("b2"), &Named("b2"));

    trace.clear();
    Named("a").AddComponent<Listener>();
    console->GetNode().AddComponent<Listener>();
    engine.GetStage().NotifyPause(true);
    engine.GetStage().NotifyFocus(false);
    engine.GetStage().NotifyQuit();
    // Two listeners are in the tree but each notice is heard once: the one on the inactive node is
    // left out.
    EXPECT_EQ(trace, "pause blur quit ");
}

TEST_F(SceneTest, ASubtreeCountsWhatChangesItsNodesButNotTheirPlaces) {
    Node& top = Show(R"(<Node><Node id="middle"><Node id="deep"/><Node id="other"/></Node></Node>)");
    Node& deep = Named("deep");
    // The changes run in this order on one tree and build on each other: switching to the same
    // state has to come while deep is still active, and the child that leaves at the end is the
    // one given before.
    const struct {
        const char* change;
        std::function<void()> make;
        bool counted;
    } changes[] = {
        {"moved", [&] { deep.SetPosition({10.0F, 20.0F}); }, false},
        {"resized", [&] { deep.SetSize({30.0F, 40.0F}); }, false},
        {"switched to what it was", [&] { deep.SetActive(true); }, false},
        {"switched off", [&] { deep.SetActive(false); }, true},
        {"given a component", [&] { deep.AddComponent<Button>(); }, true},
        {"given a child", [&] { deep.AddChild("child"); }, true},
        {"put first among its siblings", [&] { Named("other").SetSiblingIndex(0); }, true},
        {"left by a child", [&] { deep.Child(0).Destroy(); }, true},
    };
    for (const auto& [change, make, counted] : changes) {
        const std::uint64_t before = top.SubtreeRevision();
        const std::uint64_t other = Named("other").SubtreeRevision();
        make();
        EXPECT_EQ(top.SubtreeRevision() != before, counted) << change;
        // Its parent's subtree changed, not its own.
        EXPECT_EQ(Named("other").SubtreeRevision(), other) << change;
    }
}

/// Does something to the tree from inside a hook.
struct Meddler final : Component {
    // The action is taken out of its field before it runs, so it runs once even if what it does
    // calls the same hook again.
    void OnChildrenChanged() override { RunIfSet(std::exchange(onChildrenChanged, nullptr)); }
    void OnDeactivated() override { RunIfSet(std::exchange(onDeactivated, nullptr)); }

    Action onChildrenChanged;
    Action onDeactivated;
};

TEST_F(SceneTest, AHookMayDestroyANodeThatIsBeingMoved) {
    Node& from = root.AddChild("from");
    Node& to = root.AddChild("to");
    Node& moved = from.AddChild("moved");
    // Leaving from fires its hook in the middle of SetParent, where moved is destroyed; the rest
    // of the move must not leave it a child of to.
    from.AddComponent<Meddler>().onChildrenChanged = [&] { moved.Destroy(); };
    moved.SetParent(to);
    EXPECT_EQ(to.ChildCount(), 0);
}

TEST_F(SceneTest, ANodeMovedOutOfTheSceneStopsUntilItComesBack) {
    Show(R"(<Node><Tracer name="moved"><Tracer id="below"/></Tracer><Node id="elsewhere"/></Node>)");
    StepFrames();
    Node& moved = Named("moved");
    const Tracer& below = Named("below").Require<Tracer>();

    trace.clear();
    moved.SetParent(Named("elsewhere"));
    StepFrames();
    EXPECT_EQ(trace, "below.update moved.update ");

    // The test owns this node, which hangs under no stage, so what is moved below it stops. Adopt
    // then takes it over together with moved and below, and the reference to below is used
    // throughout.
    auto outside = std::make_unique<Node>("outside");
    trace.clear();
    moved.SetParent(*outside);
    EXPECT_FALSE(moved.IsActiveInScene());
    EXPECT_FALSE(Named("elsewhere").IsWithin(moved));
    EXPECT_FALSE(below.IsActiveAndEnabled());
    StepFrames();
    EXPECT_EQ(trace, "below.off moved.off ");

    trace.clear();
    root.Adopt(std::move(outside));
    EXPECT_TRUE(below.IsActiveAndEnabled());
    StepFrames();
    EXPECT_EQ(trace, "below.on moved.on below.update moved.update ");
}

TEST_F(SceneTest, ADyingNodeMayTakeItsParentAlong) {
    Node& parent = Show(R"(<Tracer name="a"><Tracer id="b"/></Tracer>)");
    // The parent is destroyed from within the off hook of its own child, which is already being
    // destroyed. Node b must not hear its hooks twice, nor be destroyed before a has heard off.
    Named("b").AddComponent<Meddler>().onDeactivated = [&] { parent.Destroy(); };
    trace.clear();
    Named("b").Destroy();
    StepFrames();
    EXPECT_EQ(trace, "b.off a.off b.destroyed a.destroyed ");
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneTest, RectanglesFollowTheScreen) {
    Show(
        R"(<Node anchor="fill" margin="10 20 30 40"><Node id="corner" anchor="top-left" pivot="top-left" size="50"/></Node>)");
    engine.GetStage().SetScreen({1024, 768});
    // The expected edges fit a stage 1920 wide and 1920 * 768 / 1024 = 1440 high: the left edge is
    // -960 + 10 = -950 and the top, with y upwards, 720 - 20 = 700.
    const Rect corner = Named("corner").WorldRect();
    EXPECT_NEAR(corner.min.x, -950.0F, 0.01F);
    EXPECT_NEAR(corner.max.y, 700.0F, 0.01F);
}

TEST_F(SceneTest, ALoadSparesPersistentNodes) {
    engine.Templates().Define("Scenes/A", R"(<Node><Persistent id="kept"/><Node id="dropped"/></Node>)");
    engine.Templates().Define("Scenes/B", "<Node/>");
    for (const char* scene : {"A", "B"}) {
        // A name without its folder is enough, and the load takes place in a later frame, hence
        // the step before the next one. Loading B clears away dropped, while kept, which came with
        // A, stays.
        engine.GetStage().LoadScene(scene);
        StepFrames();
    }
    EXPECT_NE(root.Find("kept"), nullptr);
    EXPECT_EQ(root.Find("dropped"), nullptr);
}

TEST_F(SceneTest, ScenesLoadByNameAndAgainWithNoticesThatMayBeDropped) {
    engine.Templates().Define("Scenes/A", R"(<Node><Node id="fresh"/></Node>)");
    Stage& stage = engine.GetStage();
    std::vector<std::string> heard;
    // The subscription is captured by reference because it is needed inside its own listener, and
    // it is assigned by the time a scene loads. Cancelling there must not keep the second listener
    // from hearing A.
    Subscription once = stage.onSceneLoaded.Add(owner, [&](const std::string& name) {
        heard.push_back("once " + name);
        once.Cancel();
    });
    stage.onSceneLoaded.Add(owner, [&](const std::string& name) { heard.push_back(name); });
    stage.LoadScene("A");
    EXPECT_EQ(root.Find("fresh"), nullptr);
    StepFrames();
    const Weak<Node> first = root.Find("fresh");
    ASSERT_TRUE(first);
    // Loading the scene that is already there builds it again: the old node dies, a new one takes
    // its id, and the cancelled listener stays silent the second time.
    stage.LoadScene(stage.SceneName());
    StepFrames();
    EXPECT_FALSE(first);
    EXPECT_NE(root.Find("fresh"), nullptr);
    EXPECT_THAT(heard, ElementsAre("once A", "A", "A"));
}

TEST_F(SceneTest, HitsRespectOrderClipsZeroScaleLayersAndTheHitFlag) {
    Node& scene = Show(R"(
        <Node>
          <Node id="lifted" component="Button" size="20" order="1"/>
          <Node id="below" component="Button" size="600" layer="Tutorial"/>
          <Node size="200" clips="true"><Node id="clipped" component="Button" size="400"/></Node>
          <Node id="flat" component="Button" size="600" scale="0"/>
          <Node interactive="false"><Node id="ghost" component="Button" size="600"/></Node>
          <Image id="glass" component="Button" size="600" hit="false"/>
        </Node>)");
    const auto hitAt = [&](float x) { return engine.GetInput().PointerTargetAt({x, 0})->Name(); };
    // At 0 lifted wins by its order over later nodes of order 0. At 50 that button, of half width
    // 10, is passed, and clipped is the last in the tree that takes hits. At 150 the point is
    // beyond the 100 to which its parent clips, so below remains. Node flat has no extent at scale
    // 0, and ghost and glass let hits through.
    EXPECT_EQ(hitAt(0), "lifted");
    EXPECT_EQ(hitAt(50), "clipped");
    EXPECT_EQ(hitAt(150), "below");
    scene.AddComponent<TutorialOnly>();
    EXPECT_EQ(hitAt(0), "below");
    // Goes before the layer filter, though it came after it.
    scene.AddComponent<FrontOnly>();
    // Running first, FrontOnly leaves just lifted, which the layer filter then removes. In the
    // other order below would have remained.
    EXPECT_THAT(engine.GetInput().HitTest({0, 0}), ElementsAre());
}

TEST_F(SceneTest, ATapAfterAFrameIsDrawnHitsTheSceneAsItIsNowNotAsItWasDrawn) {
    // The button in front reaches beyond its panel, which clips it where asked; the one behind fills the screen.
    const std::string xml = R"(
        <Node>
          <Node id="back" component="Button" size="600"/>
          <Node id="panel" size="40"><Node id="front" component="Button" size="100"/></Node>
          <Node id="filter" component="Blindfold"/>
        </Node>)";
    const struct {
        const char* change;
        std::function<void(Node&)> make;
        const char* hit;
    } changes[]{
        {"nothing", [](Node&) {}, "front"},
        {"moved", [&](Node&) { Named("front").SetPosition({300, 0}); }, "back"},
        {"its panel moved", [&](Node&) { Named("panel").SetLocalPosition({300, 0}); }, "back"},
        {"hidden", [&](Node&) { Named("front").SetActive(false); }, "back"},
        {"its panel hidden", [&](Node&) { Named("panel").SetActive(false); }, "back"},
        {"shrunk to nothing", [&](Node&) { Named("front").SetScale(0.0F); }, "back"},
        {"turned", [&](Node&) { Named("front").SetRotation(45.0F); }, "back"},
        {"resized", [&](Node&) { Named("front").SetSize({20, 20}); }, "back"},
        {"its pivot moved", [&](Node&) { Named("front").SetPivot({0, 0.5F}); }, "back"},
        {"clipped by its panel", [&](Node&) { Named("panel").SetClips(true); }, "back"},
        {"its panel let hits through", [&](Node&) { Named("panel").SetInteractive(false); }, "back"},
        {"its rectangle let hits through", [&](Node&) { Named("front").SetCatchesHits(false); }, "back"},
        {"the one behind lifted", [&](Node&) { Named("back").SetSortingOrder(1); }, "back"},
        {"the one behind brought to the front", [&](Node&) { Named("back").BringToFront(); }, "back"},
        {"destroyed", [&](Node&) { Named("front").Destroy(); }, "back"},
        {"a window opened over it",
         [&](Node& scene) {
             Node& cover = scene.AddChild("cover");
             cover.SetSize({600, 600});
             cover.AddComponent<Button>();
         },
         "cover"},
        {"a filter switched on", [&](Node&) { Named("filter").Require<Blindfold>().SetEnabled(true); }, ""},
    };
    // The spot lies in front, which reaches 50 to each side, but outside its panel's 20, so
    // clipping by the panel hides the button there. Turning by 45 degrees does so too: the turned
    // square holds points whose distances along x and y add up to at most about 70.7, and here
    // they add up to 80.
    const Vec2 spot{-40, 40};
    DrawList list;
    for (const auto& [change, make, hit] : changes) {
        Node& scene = Show(xml);
        // The filter comes enabled, so it is switched off before the frame is drawn; otherwise it
        // would swallow the hit expected on front.
        Named("filter").Require<Blindfold>().SetEnabled(false);
        DrawScene(engine.GetStage(), list);
        const std::uint64_t drawn = engine.GetStage().Placements().Serial();
        // The frame's own placements serve while nothing has changed.
        EXPECT_EQ(engine.GetInput().PointerTargetAt(spot)->Name(), "front") << change;
        EXPECT_EQ(engine.GetStage().Placements().Serial(), drawn) << change;
        make(scene);
        // No frame is drawn between the change and this lookup, so after a real change the
        // placements of the drawn frame are out of date and an answer taken from them could be
        // wrong.
        const Node* target = engine.GetInput().PointerTargetAt(spot);
        EXPECT_EQ(target != nullptr ? target->Name() : "", hit) << change;
        scene.Destroy();
        StepFrames();
    }
}

/// Moves its node out of the way as it is pressed, as a button may open a window over itself.
struct Dodger final : Component, IPointerHandler {
    void OnPointerDown(const PointerEvent& /*event*/) override { GetNode().SetPosition({500, 500}); }
    void OnPointerClick(const PointerEvent& /*event*/) override { ++clicks; }
    int clicks = 0;
};

TEST_F(SceneTest, APressThatMovesWhatItPressedIsNoClickOnItThoughTheFrameWasDrawnBefore) {
    Node& scene = Show(R"(<Node><Node id="back" component="Button" size="600"/></Node>)");
    Node& dodging = scene.AddChild("dodging");
    dodging.SetSize({100, 100});
    Dodger& dodger = dodging.AddComponent<Dodger>();
    int backClicks = 0;
    Named("back").Require<Button>().onClick.Add(scene, [&] { ++backClicks; });
    DrawList list;
    DrawScene(engine.GetStage(), list);
    // The press reaches the node dodging, which leaves at once; the release finds back under the
    // same point. A click needs both on one node, so neither counts one. After the second drawing,
    // press and release both fall on back.
    engine.GetInput().PressPointer({});
    engine.GetInput().ReleasePointer({});
    EXPECT_EQ(dodger.clicks, 0);
    EXPECT_EQ(backClicks, 0);
    DrawScene(engine.GetStage(), list);
    engine.GetInput().PressPointer({});
    engine.GetInput().ReleasePointer({});
    StepFrames();
    EXPECT_EQ(backClicks, 1);
}

TEST_F(SceneTest, PlacementsGoByTheirOrderAndKeepTheTreesOrderAmongEquals) {
    // Children inherit their parent's order; past sixteen orders the placements are merged rather than dealt out.
    for (const int orders : {3, 20}) {
        std::string xml = "<Node>";
        // Since 7 shares no factor with 3 or 20, each order comes up exactly twice. With three
        // orders, nodes 0 to 5 get -1, 0, 1, -1, 0, 1, and the expected list runs n0 c0 n3 c3, n1
        // c1 n4 c4, n2 c2 n5 c5.
        for (int node = 0; node < 2 * orders; ++node) {
            const int order = (node * 7) % orders - 1;
            xml +=
                fmt::format(R"(<Node id="n{0}" component="Button" order="{1}"><Image id="c{0}"/></Node>)", node, order);
        }
        Node& scene = Show(xml + "</Node>");
        std::vector<Placement> placements;
        CollectPlacements(scene, placements);

        std::vector<std::pair<int, std::string>> expected;
        for (int node = 0; node < 2 * orders; ++node) {
            const int order = (node * 7) % orders - 1;
            expected.emplace_back(order, fmt::format("n{}", node));
            expected.emplace_back(order, fmt::format("c{}", node));
        }
        std::ranges::stable_sort(expected, {}, &std::pair<int, std::string>::first);
        std::vector<std::pair<int, std::string>> placed;
        for (const Placement& placement : placements) {
            if (placement.node != &scene) {
                placed.emplace_back(placement.sortingOrder, placement.node->Name());
            }
        }
        EXPECT_EQ(placed, expected) << orders << " orders";
        scene.Destroy();
    }
}

TEST_F(SceneTest, AllThatANodeShownWholeAndThoseBelowItDrawIsOneThingAndAFigureInItStaysOneOfItsOwn) {
    Node& scene = Show(R"(<Node>
        <Image id="before" size="10"/>
        <Node id="window" component="Image ShowWhole" size="100">
          <Image id="inside" size="10"><Image id="deeper" size="10"/></Image>
          <Node id="figure" component="ShowWhole"><Image id="part" size="10"/></Node>
          <Image id="last" size="10"/>
        </Node>
        <Image id="after" size="10"/></Node>)");
    // The ShowWhole objects serve as marks: a command carries the address of the innermost one
    // around it, or null outside. So the picture in figure carries figure, although it also lies
    // in window.
    const auto* window = &Named("window").Require<ShowWhole>();
    const auto* figure = &Named("figure").Require<ShowWhole>();
    DrawList list;
    DrawScene(engine.GetStage(), list);
    std::vector<const void*> wholes;
    for (const DrawList::Command& command : list.Commands()) {
        wholes.push_back(command.whole);
    }
    // The window's own image, what lies inside it, the figure's part, and the window's last image.
    EXPECT_THAT(wholes, ElementsAre(nullptr, window, window, window, figure, window, nullptr));
    EXPECT_THAT(list.Withheld(), testing::IsEmpty());

    Named("window").Require<ShowWhole>().Withhold(true);
    DrawScene(engine.GetStage(), list);
    EXPECT_THAT(list.Withheld(), ElementsAre(window));
    EXPECT_EQ(list.Commands().size(), wholes.size()) << "its pictures are still asked for";
    scene.Destroy();
}

TEST_F(SceneTest, RowsThatKeepWithinThemselvesAreLeftOutOfThePlacementsOnlyWhereTheClipHidesThem) {
    // A view of 250 over a column of 20 rows of 100, scrolled by 420: rows 4 to 6 show, the sixth in part.
    Node& scene = Show(R"(<Node id="view" size="400 250" clips="true">
        <VerticalLayout id="column" anchor="fill-top" pivot="top" at="0 420" fit="Height" stretch="true" spacing="0">
          <Repeat count="20"><Node id="row${i}" component="Button" size="0 100">
            <Image id="face${i}" anchor="left" size="80"/><Image id="name${i}" anchor="right" size="200 60"/>
          </Node></Repeat>
        </VerticalLayout></Node>)");
    // Rows get their places from the layout in a frame, so the step has to come before placements
    // are collected.
    StepFrames();
    const auto placed = [&] {
        std::vector<Placement> placements;
        CollectPlacements(scene, placements);
        std::vector<std::pair<std::string, Vec2>> named;
        for (const Placement& placement : placements) {
            named.emplace_back(placement.node->Name(), placement.world.origin);
        }
        return named;
    };
    const auto all = placed();
    for (Node* row : Named("column").Children()) {
        row->SetKeepsWithin(true);
    }
    const auto kept = placed();
    std::vector<std::pair<std::string, Vec2>> inSight;
    for (const auto& each : all) {
        const auto digits = each.first.find_first_of("0123456789");
        // A name such as 'face12' gives 12, and the column without digits gives -1 and counts as
        // in sight. The view shows 420 to 670 of the column, so rows 4 to 6, which span 400 to
        // 700, remain with three entries each: ten with the column.
        const int row = digits == std::string::npos ? -1 : std::stoi(each.first.substr(digits));
        if (row < 0 || (row >= 4 && row <= 6)) {
            inSight.push_back(each);
        }
    }
    ASSERT_EQ(all.size(), 1 + (20 * 3)) << "the column and every row's three";
    EXPECT_EQ(kept, inSight);
    scene.Destroy();
}

TEST_F(SceneTest, ADragTakesThePressFromAButton) {
    struct Swipe final : Component, IDragHandler {
        void OnEndDrag(const PointerEvent& event) override { way = event.position.x - event.pressPosition.x; }
        float way = 0.0F;
    };
    Node& area = Show(R"(<Node size="900"><Node id="button" component="Button" size="600"/></Node>)");
    const auto& swipe = area.AddComponent<Swipe>();
    int clicks = 0;
    Named("button").Require<Button>().onClick.Add(owner, [&] { ++clicks; });
    // The press starts on the button, but 200 units are a drag, which goes to the handler on its
    // parent and costs the button its click. Five units stay a tap.
    Drag({0, 0}, {200, 0});
    EXPECT_EQ(swipe.way, 200.0F);
    EXPECT_EQ(clicks, 0);
    Drag({0, 0}, {5, 0});
    EXPECT_EQ(clicks, 1);
}

using TemplateTest = EngineTest;

TEST_F(TemplateTest, BindsParametersSlotsRepeatsAndMethods) {
    engine.Templates().Define("Kit/Box", R"(
        <Template action="" width="100">
          <Node><Node id="face" component="Button" size="${width} 50" onClick="${action}"/><Node id="body"><Slot/></Node></Node>
        </Template>)");
    // References may name nodes that come later in the text: '#box/face' looks below the box, and
    // '#star*' gathers star1 to star3, since the repeat counts from 1.
    auto& panel = Show(R"(
        <Console id="panel" button="#box/face" stars="#star*" wait="0.5">
          <Field name="prizes"><Item amount="3" icon="#star2"/><Item amount="4"/></Field>
          <Box id="box" action="#panel.Count" width="300">
            <Repeat count="3" from="1"><Node id="star${i}"/></Repeat>
          </Box>
        </Console>)")
                      .Require<Console>();
    ASSERT_EQ(panel.stars.size(), 3U);
    EXPECT_EQ(panel.stars[2]->Path(), "Test1/box/body/star3");
    EXPECT_EQ(panel.prizes.at(0).icon.Get(), panel.stars[1].Get());
    EXPECT_EQ(panel.prizes.at(1).amount, 4);
    EXPECT_EQ(panel.wait, 0.5s);
    // The face is 300 wide by the given parameter and so reaches 150; with the default of 100 it
    // would end at 50 and the tap would miss it.
    TapAt({140, 0});
    EXPECT_EQ(panel.clicks, 1);
}

TEST_F(TemplateTest, AClonesReferencesPointIntoItselfOrKeepTheirTargets) {
    Node& list = Show(R"(
        <Node>
          <Node id="shared"/>
          <Console id="row" button="#b" stars="#shared"><Node id="b" component="Button"/></Console>
        </Node>)");
    const Console& copy = Clone(Named("row").Require<Console>(), list);
    EXPECT_EQ(copy.button->GetNode().Parent(), &copy.GetNode());
    EXPECT_EQ(copy.stars.at(0).Get(), &Named("shared"));
}

TEST_F(TemplateTest, AClonesEventsReachMethodsAboveItsOriginal) {
    auto& console = Show(R"(<Console button="#button">
        <Node id="row"><Button id="button" size="100" onClick="^.Count"/></Node></Console>)")
                        .Require<Console>();
    Node& copy = Clone(Named("row"), console.GetNode());
    // The method named by '^' is looked for above the node being cloned, not above the new copy.
    // The copied row still lies under the console, so its button can be cloned to the root and
    // still count there. Above stray there is no console, so cloning that one fails.
    Node& stray = Clone(copy.Child(0), root);
    Tap(stray);
    EXPECT_EQ(console.clicks, 1);
    EXPECT_THROW(Clone(stray, root), ParseError);
}

/// Lists a field of an object that it points at, which lies somewhere else in each one of it.
struct Forwarder final : Component {
    void Describe(Fields& fields) override { fields("amount", inner->amount); }
    std::unique_ptr<Prize> inner = std::make_unique<Prize>();
};
HOLLYFEN_COMPONENT(Forwarder);

/// Templates whose values are read ahead, as the game's worker reads them, so that a build sets each component's
/// fields without asking its `Describe`.
class ReadAheadTemplateTest : public TemplateTest {
protected:
    // The order of steps matters: the template is loaded, field types are learned until the call
    // reports false, the values are read ahead with those types, and then the tree is built. Each
    // call takes the next path, Ahead1, Ahead2 and so on, which is how Top finds a template again
    // by its number.
    Node& ShowReadAhead(const std::string& xml) {
        const std::string path = "Ahead" + std::to_string(++_shown);
        engine.Templates().Define(path, xml);
        engine.Templates().Load(path);
        while (LearnFieldTypes(64)) {
        }
        engine.Templates().ReadAhead(KnownFieldTypes());
        return Prefab::Parse(path).Instantiate(root);
    }

    const TemplateElement& Top(int shown) { return engine.Templates().Load("Ahead" + std::to_string(shown)); }

private:
    int _shown = 0;
};

TEST_F(ReadAheadTemplateTest, FieldsBoundAheadAreSetAsDescribed) {
    engine.Templates().Define("Kit/Box", R"(
        <Template action="" width="100">
          <Node><Node id="face" component="Button" size="${width} 50" onClick="${action}"/><Node id="body"><Slot/></Node></Node>
        </Template>)");
    auto& panel = ShowReadAhead(R"(
        <Console id="panel" component="Tracer" button="#box/face" stars="#star*" wait="0.5" Tracer.enabled="false">
          <Field name="prizes"><Item amount="3" icon="#star2"/><Item amount="4"/></Field>
          <Box id="box" action="#panel.Count" width="300">
            <Repeat count="3" from="1"><Node id="star${i}"/></Repeat>
          </Box>
        </Console>)")
                      .Require<Console>();
    EXPECT_TRUE(Top(1).bound);
    ASSERT_EQ(panel.stars.size(), 3U);
    EXPECT_EQ(panel.stars[2]->Path(), "Ahead1/box/body/star3");
    EXPECT_EQ(panel.button->GetNode().Name(), "face");
    EXPECT_EQ(panel.prizes.at(0).icon.Get(), panel.stars[1].Get());
    EXPECT_EQ(panel.prizes.at(1).amount, 4);
    EXPECT_EQ(panel.wait, 0.5s);
    EXPECT_TRUE(panel.IsEnabled());
    EXPECT_FALSE(panel.GetNode().Require<Tracer>().IsEnabled());
    Tap(panel.button->GetNode());
    EXPECT_EQ(panel.clicks, 1);

    // A field that lies outside its component is set through `Describe`, in the right component.
    Node& pair = ShowReadAhead(R"(<Node><Forwarder id="a" amount="3"/><Forwarder id="b" amount="4"/></Node>)");
    EXPECT_FALSE(Top(2).children.at(0)->bound);
    EXPECT_EQ(pair.Child(0).Require<Forwarder>().inner->amount, 3);
    EXPECT_EQ(pair.Child(1).Require<Forwarder>().inner->amount, 4);
}

TEST_F(ReadAheadTemplateTest, AMistakeInATemplateReadAheadSaysTheSame) {
    // Each case follows a first line with the outer Node, so its fault is reported at ':2'. The
    // console's own node answers to '#self', so that case fails for lack of a Button and not for
    // lack of a node.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<Console/>", ":2: Console.button: a reference to a Button is required"},
        {"<Console button='#nobody'/>", ":2: Console.button: there is no node"},
        {"<Console button='#self'/>", "has no Button"},
        {"<Console button='#b' wait='soon'><Button id='b'/></Console>", ":2: Console.wait: 'soon' is no"},
        {"<Console button='#b' stars='#b' colour='red'><Button id='b'/></Console>",
         ":2: nothing here has a field 'colour'"},
        {"<Node><Field name='prizes'/></Node>", "nothing here takes this Field"},
        {"<Node margin='1 2 3'/>", ":2: margin: '1 2 3' is no margin"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { ShowReadAhead("<Node>\n" + xml + "</Node>"); }, ThrowsMessage<ParseError>(HasSubstr(message)))
            << xml;
    }
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(TemplateTest, AMistakeNamesItsPlaceAndLeavesNothingBehind) {
    // Loop uses itself without end and is stopped by its depth. Doubling also doubles its
    // parameter at each level, x, xx, xxxx, so the text grows with the powers of two and the limit
    // on size stops it first.
    engine.Templates().Define("Loop", R"(<Use template="Loop"/>)");
    engine.Templates().Define("Doubling", R"(<Template a="x"><Use template="Doubling" a="${a}${a}"/></Template>)");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<Nonsense/>", ":2: 'Nonsense' is neither"},
        {"<Node colour='red'/>", ":2: nothing here has a field 'colour'"},
        {"<Node at='1 x'/>", ":2: at:"},
        {"<Console/>", ":2: Console.button: a reference to a Button is required"},
        {"<Console button='#nobody'/>", ":2: Console.button: there is no node"},
        {"<Console button='#self'/>", "has no Button"},
        {"<Node id='a'/><Node id='a'/>", ":2: the id 'a' is taken"},
        {"<Node at='${x}'/>", ":2: there is no parameter 'x'"},
        {"<Node", ".xml:2: "},
        {"<Use template='Loop'/>", "nested too deeply"},
        {"<Use template='../settings'/>", "there is no template"},
        {"<Node rotation='nan'/>", ":2: rotation: 'nan' is no"},
        {"<Node at='1 2' at='3 4'/>", ":2: the attribute 'at' is given twice"},
        {"<Node size='-1e30 -5'/>", ":2: size: a size is negative only along an axis that the anchors stretch"},
        {"<Node anchor='fill-x' size='-40 -5'/>", ":2: size: a size is negative only"},
        {"<Node size='1e39 5'/>", ":2: size:"},
        {"<Repeat count='three'/>", ":2: 'three' is no"},
        {"</Node><Node>", "exactly one top node"},
        {"<Repeat count='2000000000'/>", ":2: the template grows too large"},
        {"<Repeat count='500'><Repeat count='500'><Repeat count='500'/></Repeat></Repeat>", "grows too large"},
        {"<Use template='Doubling'/>", "Doubling.xml:1: the template grows too large"},
    };
    // The three nested repeats ask for 500 * 500 * 500 = 125,000,000 nodes, though each count
    // alone is modest. The size 1e39 is beyond what a float holds, and '</Node><Node>' closes the
    // outer node early, which makes two top nodes.
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Show("<Node>\n" + xml + "</Node>"); }, ThrowsMessage<ParseError>(HasSubstr(message)));
    }
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_NO_THROW(Show("<Node anchor='fill-x' size='-40 10'/>"));
}

TEST_F(TemplateTest, TemplatesReadAheadByAnotherLibraryAreTakenOverAndNotReadAgain) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "templates/Kit");
    std::filesystem::create_directories(folder / "templates/W");
    for (const auto& [name, xml] : std::vector<std::pair<std::string, std::string>>{
             {"Kit/Frame", R"(<Node><Node id="edge"/><Slot/></Node>)"},
             {"W/Found", R"(<Node><Frame><Node id="inside"/></Frame></Node>)"},
             {"W/Given", "<Node/>"},
             {"W/Faulty", "<Node>"},
         }) {
        std::ofstream(folder / "templates" / (name + ".xml")) << xml;
    }
    Assets assets(folder.Path());
    const Ambient<Assets>::Scope installed(assets);
    TemplateLibrary& library = engine.Templates();
    ASSERT_TRUE(library.Exists("W/Found"));
    // A template defined by hand goes before the file of the same path, and must still do so after
    // Adopt, though the other library has prepared that file.
    library.Define("W/Given", R"(<Node><Node id="mine"/></Node>)");

    TemplateLibrary ahead(assets);
    EXPECT_EQ(&TemplateLibrary::Current(), &library);
    const std::vector<std::string> paths{"W/Found", "W/Given", "W/Faulty", "W/Missing"};
    // Prepare passes over the unclosed and the missing template without a throw; the errors come
    // when the library is asked to load them.
    EXPECT_NO_THROW(ahead.Prepare(paths));
    const TemplateElement* expanded = &ahead.Load("W/Found");
    library.Adopt(ahead);

    EXPECT_EQ(&library.Load("W/Found"), expanded);
    EXPECT_EQ(library.Load("W/Given").children.at(0)->defaultName, "mine");
    EXPECT_THROW(library.Load("W/Faulty"), ParseError);
    EXPECT_THROW(library.Load("W/Missing"), ArgumentError);
    Prefab::Parse("W/Found").Instantiate(root);
    EXPECT_NO_THROW(Named("edge"));
    EXPECT_EQ(Named("inside").Parent()->Name(), "Frame");
}

using TweenTest = EngineTest;

TEST_F(TweenTest, ALongFrameRunsEveryStepInOrder) {
    Node& node = Show(R"(<Node scale="0" active="false"/>)");
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(node.Scale().x); };
    Sequence(owner)
        .AppendCallback(note)
        .Append(Tween::Scale(node, 4.0F, 1s).SetEase(Ease::Linear))
        .InsertCallback(0.5s, note)
        .AppendInterval(1s)
        .Append(Sequence(owner).AppendCallback(note).Append(Tween::Scale(node, 1.0F, 0s)))
        .OnComplete(note);
    EXPECT_THAT(seen, ElementsAre());
    Step(10s);
    // The callbacks run at 0, 0.5, 2 and again 2 s and see 0, half of 4, 4, and then 1 after the
    // last step of no length. The node is inactive, which does not hold its tweens up.
    EXPECT_THAT(seen, ElementsAre(0.0F, 2.0F, 4.0F, 1.0F));
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    Node& restarted = Show("<Node/>");
    Node& swung = Show("<Node/>");
    int rounds = 0;
    Sequence(owner)
        .Append(Tween::MoveX(restarted, 100.0F, 1s).SetEase(Ease::Linear))
        .AppendCallback([&] { ++rounds; })
        .AppendInterval(1s)
        .SetLoops(Tween::Forever);
    Sequence(owner)
        .Append(Tween::MoveX(swung, 100.0F, 1s).SetEase(Ease::Linear))
        .AppendInterval(1s)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    Step(3.75s);
    // A round lasts 2 s. At 3.75 s the swing is 1.75 s into its way back, which stands where 0.25
    // s stood on the way out: 25. At 4.5 s the other is 0.5 s into its third round, at 50, and its
    // callback has run at 1 and 3 s.
    EXPECT_FLOAT_EQ(swung.Position().x, 25.0F);
    Step(0.75s);
    EXPECT_FLOAT_EQ(restarted.Position().x, 50.0F);
    EXPECT_EQ(rounds, 2);
}

TEST_F(TweenTest, KillingSkipsTheCompletionButReleasesAnAwaiter) {
    Node& node = Show("<Node/>");
    std::string calls;
    const Tween tween =
        Tween::Move(node, {100, 0}, 1s).OnComplete(owner, [&] { calls += "complete"; }).OnKill(owner, [&] {
            calls += "kill";
        });
    Advance(0.5s);
    tween.Kill();
    Advance(1s);
    // Half the time gives 75 and not 50, so the ease used when none is set slows towards the end,
    // as 1 - 0.5 * 0.5 = 0.75 does. The second after the kill changes nothing.
    EXPECT_NEAR(node.Position().x, 75.0F, 0.01F);
    EXPECT_EQ(calls, "kill");
    EXPECT_TRUE(tween.Ended().IsDone());
}

TEST_F(TweenTest, PathsPunchesAndShakesEndWhereTheyShould) {
    Node& flyer = Show("<Node/>");
    Node& box = Show(R"(<Node at="5 6"/>)");
    Tween::Path(flyer, {{100, 200}, {300, 0}}, 1s);
    Tween::PunchScale(box, {0.5F, 0.5F}, 1s);
    Tween::Shake(box, 1s, {30, 30});
    Advance(0.1s);
    // The punch swings out early by about its 0.5, so 0.1 s in the scale is near 1.5; at the end
    // place and scale must be back at their exact starting values.
    EXPECT_GT(box.Scale().x, 1.4F);
    Advance(0.9s);
    EXPECT_EQ(flyer.Position(), (Vec2{300, 0}));
    EXPECT_EQ(box.Position(), (Vec2{5, 6}));
    EXPECT_EQ(box.Scale(), (Vec2{1, 1}));
}

Task<> CountAfter(Tween tween, int& count) {
    co_await tween;
    ++count;
}

TEST_F(TweenTest, StepsEndWithTheirSequence) {
    int ends = 0;
    const Tween finished = Tween::Scale(root, 1.0F, 1s);
    const Tween cutShort = Tween::Scale(root, 1.0F, 9s);
    Sequence(owner).Append(finished);
    const Tween killed = Sequence(owner).Append(cutShort);
    CountAfter(finished, ends);
    CountAfter(cutShort, ends);
    Advance(2s);
    // Killing the sequence ends cutShort after 2 of its 9 s and releases its awaiter within the
    // call, as no frame follows before the count is read.
    killed.Kill();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(finished.IsPlaying() || cutShort.IsPlaying());
}

TEST_F(TweenTest, WhoeverAwaitsATweenEndsWithItsTarget) {
    int ends = 0;
    Node& node = Show("<Node/>");
    CountAfter(Tween::Scale(node, 2.0F, 1s), ends);
    node.Destroy();
    Advance(2s);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(scheduler.TaskCount(), 0U);
}

TEST_F(TweenTest, ACallbackMayDestroyTheTargetOfTheStepsAfterIt) {
    Node& node = Show("<Node/>");
    const Weak<Node> handle = node;
    std::string calls;
    const auto grown = [&] {
        calls += "grown ";
        node.Destroy();
    };
    Sequence(owner)
        .Append(Tween::Scale(node, 2.0F, 0.5s).OnComplete(owner, grown))
        .Append(Tween::Move(node, {100, 0}, 0.5s).OnComplete(owner, [&] { calls += "moved "; }))
        .AppendCallback([&] { calls += "after "; });
    // One step runs past the end of the growth, so the move would begin in the same update whose
    // callback has destroyed its target. Whether the last callback still runs is left open;
    // 'moved' must not be heard.
    Step(0.75s);
    Advance(1s);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(calls.starts_with("grown "));
    EXPECT_EQ(calls.find("moved"), std::string::npos);
}

TEST_F(TweenTest, AStepJoinedToACallbackBeginsWithIt) {
    Node& node = Show("<Node/>");
    // The joined step shares the callback's start at 1 s rather than that of the interval before
    // it, hence 0 after 0.9 s and 10 after 1.1 s.
    Sequence(owner).AppendInterval(1s).AppendCallback([] {}).Join(Tween::MoveX(node, 10.0F, 0s));
    Advance(0.9s);
    EXPECT_EQ(node.Position().x, 0.0F);
    Advance(0.2s);
    EXPECT_EQ(node.Position().x, 10.0F);
}

}  // namespace
}  // namespace hollyfen
