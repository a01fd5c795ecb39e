/*
 * Builds small widget trees from markup and checks their layout, text and behaviour under
 * simulated pointer, wheel and keyboard input. A typical test shows a tree, lets frames pass so
 * that layout settles, feeds input, and compares rectangles, offsets or the calls its listeners
 * recorded. World coordinates grow upwards, and a shown tree has its pivot at the origin, so the
 * points tapped and dragged follow from the sizes in the markup.
 */
#include <algorithm>

#include "engine/draw/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

class WidgetsTest : public EngineTest {
public:
    /// Drags in even steps, a frame each, and lets go while still moving.
    void Fling(Vec2 from, Vec2 to, int frames) {
        input.PressPointer(from);
        for (int frame = 1; frame <= frames; ++frame) {
            input.MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            StepFrames();
        }
        // No frame passes between the last move and the release, so the pointer has not come to
        // rest and the view keeps its speed.
        input.ReleasePointer(to);
    }

    /// Ten buttons of 100 in a view of 300.
    ScrollView& ShowList(const std::string& attributes = "") {
        // The attributes are pasted into the opening tag, so they must be well-formed markup. The
        // rows come to 1000, which leaves offsets from 0 at the top to 700 at the bottom.
        Node& node = Show(R"(<ScrollView size="300" content="#list" )" + attributes + R"(>
            <VerticalLayout id="list" anchor="fill-top" fit="Height" stretch="true">
              <Repeat count="10"><Button id="row${i}" size="100"/></Repeat>
            </VerticalLayout></ScrollView>)");
        return node.Require<ScrollView>();
    }

    Input& input = engine.GetInput();
};

TEST_F(WidgetsTest, NestedLayoutsFitTheirContentWithinOneFrameAndSkipWhatIsHidden) {
    Node& column = Show(R"(<VerticalLayout fit="Both" padding="10" spacing="5" align="TopLeft" pivot="top-left">
        <HorizontalLayout id="row" fit="Both" spacing="20">
          <Node id="a" size="100 40"/><Node id="b" size="100 60" pivot="top-right"/>
          <LayoutIgnored size="999"/>
        </HorizontalLayout>
        <Node id="c" size="50"/></VerticalLayout>)");
    StepFrames();
    // The row is 100 + 20 + 100 wide and 60 high. With the padding, the column is 220 + 20 by 10 +
    // 60 + 5 + 50 + 10; the ignored child of 999 adds nothing.
    EXPECT_EQ(column.Size(), (Vec2{240, 135}));
    EXPECT_EQ(Named("a").WorldRect(), (Rect{{10, -60}, {110, -20}}));
    EXPECT_EQ(Named("b").WorldRect(), (Rect{{130, -70}, {230, -10}}));

    Named("b").SetActive(false);
    // Rebuilds at once, with no frame in between. Without "b" the row shrinks to 100 by 40, so "c"
    // starts at 10 + 40 + 5 = 55 below the top.
    RebuildLayout(column);
    EXPECT_EQ(column.Size(), (Vec2{120, 115}));
    EXPECT_EQ(Named("c").WorldRect(), (Rect{{10, -105}, {60, -55}}));
}

TEST_F(WidgetsTest, AFlexibleGridWrapsAtItsWidth) {
    Node& grid = Show(R"(<GridLayout size="330 0" fit="Height" cellSize="100 50" spacing="10" align="TopRight"
        pivot="top-left"><Repeat count="4"><Node id="n${i}"/></Repeat></GridLayout>)");
    StepFrames();
    EXPECT_EQ(grid.Size().y, 110);
    // Three cells and two gaps take 320 of the 330, and the alignment to the right puts the spare
    // 10 on the left.
    EXPECT_EQ(Named("n2").WorldRect(), (Rect{{230, -50}, {330, 0}}));
    // The lone cell of the second row keeps to the first column instead of moving to the right
    // edge.
    EXPECT_EQ(Named("n3").WorldRect(), (Rect{{10, -110}, {110, -60}}));
}

TEST_F(WidgetsTest, AFitterGrowsWithItsTextAndWrapsAtItsLimit) {
    Node& node = Show(R"(<Label component="ContentFitter" label="#self" maxWidth="300" text="Hi"/>)");
    StepFrames();
    const Vec2 small = node.Size();
    node.Require<Label>().SetText("A sentence that is far too long for one line");
    StepFrames();
    EXPECT_GT(node.Size().x, small.x);
    EXPECT_LE(node.Size().x, 301);
    EXPECT_GT(node.Size().y, 2 * small.y);
}

TEST_F(WidgetsTest, ATextOutOfSightAddsNothingWhileItsOutlineOrShadowAloneStillReachesIn) {
    const Label& label = Show(R"(<Label text="Hi" size="300 100" outline="6" shadow="0 -40"/>)").Require<Label>();
    StepFrames();
    float lowest = 0.0F;
    float highest = 0.0F;
    for (const TextLayout::Item& item : label.Layout().items) {
        lowest = std::min(lowest, item.rect.min.y);
        highest = std::max(highest, item.rect.max.y);
    }
    // Counts the commands the label adds when only a horizontal band of the world is in view,
    // which shows what it leaves out.
    const auto commandsSeeing = [&](float bottom, float top) {
        DrawList list;
        list.Reset({{-500.0F, bottom}, {500.0F, top}});
        label.Draw(list, {label.GetNode().WorldTransform(), label.GetNode().LocalRect(), Color::White()});
        return list.Commands().size();
    };

    EXPECT_GT(commandsSeeing(-500.0F, 500.0F), 0U);
    EXPECT_EQ(commandsSeeing(highest + 100.0F, highest + 200.0F), 0U);
    // The band starts 1 above the glyphs, within the outline's reach of 6.
    EXPECT_GT(commandsSeeing(highest + 1.0F, highest + 100.0F), 0U) << "the outline";
    // The band ends 10 below the glyphs, past the outline, but the shadow is shifted down by 40
    // and fills it.
    EXPECT_GT(commandsSeeing(lowest - 30.0F, lowest - 10.0F), 0U) << "the shadow";
    EXPECT_EQ(commandsSeeing(lowest - 100.0F, lowest - 60.0F), 0U);
}

TEST_F(WidgetsTest, AListCoastsAfterAFlingSpringsBackAndClicksNothing) {
    ScrollView& view = ShowList();
    int clicks = 0;
    Named("row2").Require<Button>().onClick.Add(owner, [&] { ++clicks; });
    StepFrames();
    EXPECT_EQ(view.NormalizedPosition(), 1.0F);

    // The press lands on "row2", which spans -50 to -150, and the row moves with the pointer. The
    // release is therefore still over it, and only the drag keeps it from being a click.
    Fling({0, -100}, {0, 0}, 10);
    EXPECT_NEAR(view.Offset(), 100, 0.01);
    Advance(3s);
    EXPECT_GT(view.Offset(), 200);
    EXPECT_EQ(view.Velocity(), 0);
    EXPECT_EQ(clicks, 0);

    // Pulls down by 1040, more than the whole range of 700, so the list passes its top wherever it
    // had coasted to.
    Fling({0, 140}, {0, -900}, 5);
    EXPECT_LT(view.Offset(), 0);
    Advance(2s);
    EXPECT_EQ(view.Offset(), 0);
    Tap(Named("row2"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AListScrollsToAnItemBeforeItsFirstFrameAndFollowsShrinkingContent) {
    ScrollView& view = ShowList();
    view.ScrollTo(Named("row5"));
    // The middle of "row5" lies 550 down the list and the view's middle 150 down, so this is
    // offset 400, reached without a frame for layout.
    EXPECT_EQ(Named("row5").WorldPosition(), Vec2{});
    view.SetNormalizedPosition(0.0F);
    EXPECT_EQ(view.Offset(), 700);

    Named("row9").Destroy();
    Advance(1s);
    // Nine rows are left, 900 - 300, so the old offset of 700 would lie past the end.
    EXPECT_EQ(view.Offset(), 600);
}

TEST_F(WidgetsTest, APagerTurnsOnePageForAFlingAndIgnoresDragsAcrossIt) {
    ScrollView& view = ShowList(R"(pageSize="100")");
    std::vector<int> pages;
    view.onPageChanged.Add(owner, [&](int page) { pages.push_back(page); });
    StepFrames();
    // Mostly sideways, so the vertical pager must not take it as a page turn.
    Fling({-100, 0}, {100, 30}, 3);
    // Only 45 of a page of 100: the nearest page is still the first, and it is the speed that
    // turns it.
    Fling({0, 0}, {0, 45}, 2);
    Advance(1s);
    EXPECT_EQ(view.Offset(), 100);
    input.TurnWheel(-1);
    Advance(1s);
    EXPECT_THAT(pages, ElementsAre(1, 2));
}

TEST_F(WidgetsTest, AButtonShowsItsFiveStatesAndCallsItsListenersInOrder) {
    auto& button = Show(R"(<Button size="100"/>)").Require<Button>();
    std::vector<ButtonState> states;
    button.onStateChanged.Add(owner, [&](ButtonState state) { states.push_back(state); });
    std::string calls;
    Owner second;
    button.onClick.Add(owner, [&] { calls += 'a'; });
    button.onClick.Add(second, [&] { calls += 'b'; });
    // The first owner registers again after the second, so the order checked is that of adding,
    // not one grouped by owner.
    button.onClick.Add(owner, [&] { calls += 'c'; });

    input.MovePointer({0, 0});
    input.PressPointer({0, 0});
    // Leaving while held shows Normal, and coming back shows Pressed again, so the release at 10
    // still counts as a click.
    input.MovePointer({300, 0});
    input.MovePointer({10, 0});
    input.ReleasePointer({10, 0});
    button.onClick.RemoveAll(second);
    TapAt({0, 0});
    input.MovePointer({300, 0});
    button.SetSelected(true);
    button.SetInteractable(false);
    TapAt({0, 0});
    using enum ButtonState;
    EXPECT_THAT(states, ElementsAre(Highlighted, Pressed, Normal, Pressed, Highlighted, Pressed, Highlighted, Normal,
                                    Selected, Disabled));
    // The first click calls all three listeners, the second only those of the remaining owner, and
    // the tap on the disabled button none.
    EXPECT_EQ(calls, "abcac");
}

TEST_F(WidgetsTest, ASliderClampsReportsRealChangesAndFollowsThePointer) {
    auto& slider = Show(R"(<Slider component="SliderInput" size="400 40" track="#self" fill="#fill" maxValue="8"
        wholeNumbers="true"><Node id="fill"/></Slider>)")
                       .Require<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Add(owner, [&](float value) { values.push_back(value); });
    slider.SetValue(20);
    // Clamped to 8 like the 20 before it, so nothing changes and nothing is reported.
    slider.SetValue(9);
    // Not a number becomes the minimum, 0, which is a real change and hides the fill.
    slider.SetValue(std::nanf(""));
    EXPECT_FALSE(Named("fill").IsActive());
    // 105 of the 400 along the track gives 2.1 of 8, rounded to 2; the fill then covers a quarter
    // of the width.
    TapAt({-95, 0});
    EXPECT_THAT(values, ElementsAre(8, 0, 2));
    EXPECT_EQ(Named("fill").WorldRect(), (Rect{{-200, -20}, {-100, 20}}));
}

TEST_F(WidgetsTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(<ToggleGroup id="group"><Toggle id="a" group="#group" isOn="true" size="80" at="-100 0"/>
        <Toggle id="b" group="#group" whenOn="#mark" size="80"><Node id="mark"/></Toggle></ToggleGroup>)");
    std::vector<std::string> changes;
    for (const std::string name : {"a", "b"}) {
        // The name is captured by value, because the loop's string is gone by the time the toggle
        // calls back.
        Named(name).Require<Toggle>().onValueChanged.Add(
            owner, [&changes, name](bool isOn) { changes.push_back(name + (isOn ? "+" : "-")); });
    }
    EXPECT_FALSE(Named("mark").IsActive());
    Tap(Named("b"));
    // Tapping the toggle that is on changes nothing, since the group would be left with none.
    Tap(Named("b"));
    EXPECT_TRUE(Named("mark").IsActive());
    Named("a").Require<Toggle>().SetIsOn(true);
    // The toggle that goes off reports before the one that comes on.
    EXPECT_THAT(changes, ElementsAre("a-", "b+", "b-", "a+"));
}

TEST_F(WidgetsTest, AnInputFieldCountsCharactersFiltersAndEndsItsEditOnce) {
    auto& field =
        Show(R"(<InputField component="Label" label="#self" size="300 80" characterLimit="4"/>)").Require<InputField>();
    field.SetFilter([](char32_t character) { return character != U'#'; });
    std::vector<std::string> edits;
    field.onEndEdit.Add(owner, [&](const std::string& text) { edits.push_back(text); });

    input.EnterText("unheard");
    Tap(field.GetNode());
    // The filter drops the '#' and the field the tab, leaving "Zoëë" at the limit of 4, so the 'y'
    // is refused. Backspace then removes a whole 'ë', though it takes two bytes.
    input.EnterText("Z#o\tëëy");
    input.PressKey("Backspace");
    TapAt({500, 0});
    // The tap outside already ended the edit, so Return must not report it again.
    input.PressKey("Return");
    EXPECT_THAT(edits, ElementsAre("Zoë"));
    EXPECT_EQ(field.GetNode().Require<Label>().Text(), "Zoë");
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.Text(), "Zo");
}

TEST_F(WidgetsTest, AMultiLineFieldTakesReturnAndAReadOnlyOneEndsItsEdit) {
    auto& field =
        Show(R"(<InputField component="Label" label="#self" size="300 80" multiLine="true"/>)").Require<InputField>();
    std::vector<std::string> edits;
    field.onEndEdit.Add(owner, [&](const std::string& text) { edits.push_back(text); });
    Tap(field.GetNode());
    input.EnterText("Hi");
    input.PressKey("Return");
    input.EnterText("there");
    // Ends the running edit and reports its text; the later tap does not begin another.
    field.SetReadOnly(true);
    input.EnterText("!");
    Tap(field.GetNode());
    input.EnterText("!");
    EXPECT_EQ(field.Text(), "Hi\nthere");
    EXPECT_THAT(edits, ElementsAre("Hi\nthere"));
}

TEST_F(WidgetsTest, AnEventTriggerLeavesDragsToItsParentUntilSomebodyListens) {
    ScrollView& view = ShowList();
    auto& trigger = Named("row1").AddComponent<EventTrigger>();
    StepFrames();
    Drag({0, 0}, {0, 30});
    EXPECT_EQ(view.Offset(), 30);

    Vec2 end;
    // Once it has a listener, the trigger takes the drag itself, and the list stays at 30.
    trigger.On(EventTriggerType::EndDrag).Add(owner, [&] { end = trigger.Pointer().position; });
    Drag({0, 30}, {0, 130});
    EXPECT_EQ(view.Offset(), 30);
    EXPECT_EQ(end, (Vec2{0, 130}));
}

}  // namespace
}  // namespace hollyfen
