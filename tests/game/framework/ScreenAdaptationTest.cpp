/*
 * Shows UI nodes from inline markup and checks how their size and position answer to the screen,
 * the safe area and elapsed frames. A test changes the stage's screen or steps frames, then
 * compares the geometry with worked-out numbers. Some results are read straight after SetScreen
 * and others only after StepFrames, so the place of a frame step is part of what is checked.
 */
#include "game/framework/ui/screen/HexGridLayout.h"
#include "game/framework/ui/screen/UILayoutKeeper.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

class ScreenAdaptationTest : public ViewTest {
public:
    Stage& stage = engine.GetStage();
};

TEST_F(ScreenAdaptationTest, AHexGridShiftsItsOddRowsCountedFromTheTop) {
    Node& node = Show(R"(<HexGridLayout pivot="top-left" fit="Both" spacing="20" constraint="FixedColumnCount">
        <Repeat count="5"><Node pivot="top-left"/></Repeat></HexGridLayout>)");
    const auto places = [&] {
        StepFrames();
        std::vector<Vec2> result;
        std::ranges::transform(node.Children(), std::back_inserter(result), &Node::WorldPosition);
        return result;
    };
    // Cells of 100 with a spacing of 20 repeat every 120, and the middle row is shifted by half of
    // that, 60. The shift does not widen the node: its width stays 2 * 100 + 20 = 220, and its
    // height is 3 * 100 + 2 * 20 = 340.
    EXPECT_EQ(places(), (std::vector<Vec2>{{0, 0}, {120, 0}, {60, -120}, {180, -120}, {0, -240}}));
    EXPECT_EQ(node.Size(), (Vec2{220, 340}));

    auto& grid = node.Require<HexGridLayout>();
    grid.SetStartCorner(GridLayout::Corner::LowerLeft);
    EXPECT_EQ(places(), (std::vector<Vec2>{{0, -240}, {120, -240}, {60, -120}, {180, -120}, {0, 0}}));
    // A count below one acts as a single column. Five rows then put the first child, which starts
    // at the lower corner, at 4 * -120 = -480.
    grid.SetConstraintCount(-3);
    EXPECT_EQ(places().front(), (Vec2{0, -480}));
}

TEST_F(ScreenAdaptationTest, AnElementMovesOnlyBeyondTheTwoAspectLimits) {
    Node& node = Show(R"(<RectTransformByAspectController at="5 5">
        <Field name="narrow" position="1 1" scale="0.5"/><Field name="ultraWide" position="2 2" scale="2"/>
        </RectTransformByAspectController>)");
    // With a height of 1000 the limits lie at aspects 1.4 and 1.8, and both limits still belong to
    // the middle range. Each width outside is followed by one inside, which shows that the node
    // returns to its own position 5.
    const std::pair<float, float> positionByWidth[] = {{1399, 1}, {1400, 5}, {1801, 2}, {1800, 5}};
    for (const auto& [width, x] : positionByWidth) {
        stage.SetScreen({width, 1000});
        EXPECT_EQ(node.Position().x, x) << width;
    }
}

TEST_F(ScreenAdaptationTest, ControlsKeepClearOfANotch) {
    Node& safe = Show("<SafeArea/>");
    Node& button = Show(R"(<ButtonSafeArea anchor="right"/>)");
    // The safe rectangle runs from corner to corner, 75 to 1200 pixels. The world has two units a
    // pixel around the centre, so its left edge is -1200 + 150 = -1050. The button moves inward
    // although the notch is on the other side.
    stage.SetScreen({1200, 540}, Rect{{75, 0}, {1200, 540}});
    EXPECT_EQ(safe.WorldRect(), (Rect{{-1050, -540}, {1200, 540}}));
    EXPECT_EQ(button.Position(), (Vec2{-75, 0}));
}

TEST_F(ScreenAdaptationTest, CanvasesAndCamerasFollowTheScreensShape) {
    Node& resolution = Show("<CanvasResolutionController/>");
    Node& canvas = Show(R"(<CanvasScaler component="CanvasScaleController" canvasScaler="#self" matchWideScreen="0"
        matchNarrowScreen="1"/>)");
    Show(R"(<Camera component="OrthographicSizeController" mCamera="#self" narrowSize="6" wideSize="5">
        <SetSize id="cover"/></Camera>)");
    stage.SetScreen({2400, 1080});
    StepFrames();
    EXPECT_EQ(resolution.Size(), (Vec2{2400, 1080}));
    // Matching the width fixes it at 1920, so the height becomes 1080 * 1920 / 2400 = 864.
    EXPECT_EQ(canvas.Size(), (Vec2{1920, 864}));
    // The orthographic size is half the visible height: 5 gives 10 here, and the narrow size 6
    // gives 12 below.
    EXPECT_EQ(Named("cover").Size().y, 10);

    stage.SetScreen({1280, 720});
    EXPECT_EQ(resolution.Size(), (Vec2{1920, 1080}));
    EXPECT_EQ(Named("cover").Size().y, 12);
    EXPECT_NEAR(Named("cover").WorldRect().Width(), 1920, 0.5);
}

TEST_F(ScreenAdaptationTest, AKeeperAppliesALayoutOnItsFirstFrameAndWhenTheScreenTurns) {
    Node& node = Show(
        R"(<UILayoutKeeper><Field name="portrait" sizeDelta="1 2"/><Field name="landscape" sizeDelta="2 1"/></UILayoutKeeper>)");
    StepFrames();
    EXPECT_EQ(node.Size(), (Vec2{2, 1}));
    LayoutDataKeeper wide;
    wide.FromRectTransform(node);
    EXPECT_TRUE(wide.Equals(node));

    stage.SetScreen({720, 1280});
    StepFrames();
    EXPECT_EQ(node.Size(), (Vec2{1, 2}));
    EXPECT_FALSE(wide.Equals(node));
}

TEST_F(ScreenAdaptationTest, AFitterFollowsItsElementOnlyUnderOnStart) {
    for (const auto& [updateType, x] : {std::pair{"OnStart", 70.0F}, std::pair{"OnUpdate", 30.0F}}) {
        Node& scene = Show(fmt::format(R"(<Node><UIFitterBound id="statue" bounds="2 4"/>
            <UIFitter id="niche" reference="#statue" updateType="{}" at="30 0" size="100"/></Node>)",
                                       updateType));
        StepFrames();
        scene.Find("niche")->SetPosition({70, 0});
        StepFrames();
        // Bounds of 2 by 4 have to fit into 100 by 100, so the smaller ratio, 100 / 4 = 25,
        // decides the scale.
        EXPECT_EQ(scene.Find("statue")->Scale().x, 25.0F);
        EXPECT_EQ(scene.Find("statue")->WorldPosition().x, x);
    }
}

}  // namespace
}  // namespace hollyfen
