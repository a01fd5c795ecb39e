/*
 * Checks that a layout packs the slots with a live button into columns from the top right corner,
 * without gaps. Each test changes the tree, steps two frames so that the layout can follow, and
 * reads the cells back from world positions through Cells.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/framework/ui/EntryButtonLayout.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

class EntryButtonLayoutTest : public EngineTest {
protected:
    /// Six ways in, each button inside a slot of its own, in a column that holds three.
    EntryButtonLayoutTest() {
        // With cells of 170, a height of 520 holds 520 / 170 = 3 rows and a width of 340 holds two
        // columns.
        Show(R"(<EntryButtonLayout name="layout" size="340 520" from="TopRight">
                  <Repeat count="6" from="1" as="i">
                    <Node name="slot${i}"><Node name="inner${i}"><Button name="button${i}" size="128 132"/></Node></Node>
                  </Repeat>
                </EntryButtonLayout>)");
        Named("layout").SetPosition({0.0F, 0.0F});
        StepFrames(2);
    }

    /// Each live slot's column (0 at the right) and row (0 at the top), in cells of 170 from the corner.
    std::vector<std::string> Cells() const {
        const Rect layout = Named("layout").WorldRect();
        std::vector<std::string> cells;
        for (int i = 1; i <= 6; ++i) {
            const Node& button = Named("button" + std::to_string(i));
            // This also counts a button as off when a node above it is off, as "inner5" is below.
            if (!button.IsActiveInScene()) {
                continue;
            }
            const Vec2 centre = button.WorldRect().Center();
            // The cast cuts the fraction: a centre 255 from the right edge gives 255 / 170 = 1.5
            // and so column 1.
            const int column = static_cast<int>((layout.max.x - centre.x) / 170.0F);
            const int row = static_cast<int>((layout.max.y - centre.y) / 170.0F);
            cells.push_back(std::to_string(i) + "@" + std::to_string(column) + "," + std::to_string(row));
        }
        return cells;
    }
};

TEST_F(EntryButtonLayoutTest, LiveButtonsFillAColumnFromTheCornerAndGoOnInTheNext) {
    EXPECT_THAT(Cells(), testing::ElementsAre("1@0,0", "2@0,1", "3@0,2", "4@1,0", "5@1,1", "6@1,2"));
}

TEST_F(EntryButtonLayoutTest, AButtonSwitchedOffDeepInItsSlotLeavesNoGapAndComesBackInItsTurn) {
    // One button is switched off itself and the other through its parent; both slots must give up
    // their cells. That leaves 1, 3, 4 and 6, so 6 moves up to the top of the second column.
    Named("button2").SetActive(false);
    Named("inner5").SetActive(false);
    StepFrames(2);
    EXPECT_THAT(Cells(), testing::ElementsAre("1@0,0", "3@0,1", "4@0,2", "6@1,0"));

    Named("button2").SetActive(true);
    StepFrames(2);
    EXPECT_THAT(Cells(), testing::ElementsAre("1@0,0", "2@0,1", "3@0,2", "4@1,0", "6@1,1"));
}

TEST_F(EntryButtonLayoutTest, ASlotMovedOrGivenItsFirstButtonLaterTakesItsCellInTheNextFrame) {
    // The order of siblings is now 3, 1, 2, 4, 5, 6. Cells still lists by number, so slot 3 comes
    // third in the list but has cell 0,0.
    Named("slot3").SetSiblingIndex(0);
    StepFrames(2);
    EXPECT_THAT(Cells(), testing::ElementsAre("1@0,1", "2@0,2", "3@0,0", "4@1,0", "5@1,1", "6@1,2"));

    Named("button6").SetActive(false);
    Node& late = Named("layout").AddChild("slot7").AddChild("inner7");
    StepFrames(2);
    EXPECT_THAT(Cells(), testing::ElementsAre("1@0,1", "2@0,2", "3@0,0", "4@1,0", "5@1,1"));
    // A slot with nothing to tap takes no cell, until a button comes into it.
    late.AddComponent<Button>();
    StepFrames(2);
    // Cells looks at buttons 1 to 6 only, so slot 7 is measured by hand. It is the sixth live
    // slot, after 3, 1, 2, 4 and 5, and takes column 1, row 2.
    const Rect layout = Named("layout").WorldRect();
    const Vec2 centre = Named("slot7").WorldRect().Center();
    EXPECT_EQ(static_cast<int>((layout.max.x - centre.x) / 170.0F), 1);
    EXPECT_EQ(static_cast<int>((layout.max.y - centre.y) / 170.0F), 2);
}

TEST_F(EntryButtonLayoutTest, ATallerScreenHoldsMoreInAColumn) {
    // 1060 / 170 gives 6 whole rows, enough for all the buttons in one column.
    Named("layout").SetHeight(1060.0F);
    StepFrames(2);
    EXPECT_THAT(Cells(), testing::ElementsAre("1@0,0", "2@0,1", "3@0,2", "4@0,3", "5@0,4", "6@0,5"));
}

}  // namespace
}  // namespace hollyfen
