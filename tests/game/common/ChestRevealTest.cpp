/*
 * Steps a chest reveal window through its animation: the items grow in one after another, then the
 * prompt to go on appears, and after a request to leave everything fades, the completion runs and
 * the window closes. A small window class passes texts and the completion through the arguments,
 * and the fixture counts how often the completion runs. The times are checkpoints within one
 * running animation, so changing a step shifts those after it. The shortening of large amounts is
 * tested on its own.
 */
#include "engine/ui/Label.h"
#include "game/common/ui/ChestRevealWindow.h"
#include "game/framework/format/FormatExtensions.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

/// Takes its texts and what to do at the end, as the game's reveal windows do.
class TestRevealWindow final : public ChestRevealWindow {
public:
    // Argument 0 holds the texts and argument 1 the completion, and either may be left out. The
    // base class is set up first, before the texts and the completion are handed to it.
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestRevealWindow::Init(windows, args);
        SetTexts(args.GetOr<std::vector<std::string>>(0));
        SetCompletion(args.GetOr<Action>(1));
    }
};
// Registered so that the markup below can create the window by its name.
HOLLYFEN_COMPONENT(TestRevealWindow);

// The limit itself is still shown in full: 1000 with a limit of 1000 stays "1000", and 1001
// becomes "1K". Thousands are cut, not rounded, so 25999 gives "25K".
TEST(WholeThousandsTest, ShowInFullUpToTheirLimitAndThenInWholeThousands) {
    const struct {
        std::int64_t amount;
        std::int64_t largestInFull;
        std::string_view shown;
    } cases[] = {
        {1000, 1000, "1000"}, {1001, 1000, "1K"}, {2500, 1000, "2K"}, {25999, 1000, "25K"},
        {999, 999, "999"},    {1000, 999, "1K"},  {1999, 999, "1K"},  {25500, 999, "25K"},
    };
    for (const auto& [amount, largestInFull, shown] : cases) {
        EXPECT_EQ(FormatWholeThousands(amount, largestInFull), shown) << amount << " " << largestInFull;
    }
}

class ChestRevealTest : public ViewTest {
public:
    // Three objects are revealed but two take texts, in the order listed: the first goes to the
    // coins, the second to the energy. The photo stands between them and is inactive, which shows
    // that such an item does not take a turn.
    ChestRevealTest() {
        DefineWindow("Reveal", R"(
            <TestRevealWindow graphic="none" objects="#coins #photo #energy" text="#coins #energy" tapToContinue="#tap">
              <Label id="coins" text="?"/>
              <Label id="photo" active="false"/>
              <Label id="energy" text="?"/>
              <Node id="tap"/>
            </TestRevealWindow>)");
    }

    Node& Item(std::string_view name) const { return Named(name); }

    int done = 0;
};

TEST_F(ChestRevealTest, ItemsPopInTurnAndLeaveOnlyWhenAskedAfterTheLastHasPopped) {
    windows.Open("Reveal", {std::vector<std::string>{"25K", "40"}, [this] { ++done; }});
    StepFrames(2);
    EXPECT_EQ(Item("coins").Require<Label>().Text(), "25K");
    EXPECT_EQ(Item("energy").Require<Label>().Text(), "40");
    // The items begin at scale 0, with their texts already set.
    EXPECT_EQ(Item("coins").Scale().x, 0.0F);

    // Asked at once, the window still shows every item first.
    Named("Reveal").Require<UIWindow>().Close();
    // About 0.6 s in, the coins are out and the energy has not begun. At 1.4 s the energy is at
    // full size, although the window was asked to close at the start.
    Advance(0.6s);
    EXPECT_GT(Item("coins").Scale().x, 0.9F);
    EXPECT_EQ(Item("energy").Scale().x, 0.0F);
    Advance(0.8s);
    EXPECT_NEAR(Item("energy").Scale().x, 1.0F, 0.01F);
    // The inactive one was never popped, but leaves with the others.
    EXPECT_EQ(Item("photo").Scale().x, 0.0F);
    // Then the prompt to go on pops in, and out again.
    Advance(0.9s);
    EXPECT_LT(Item("coins").Alpha(), 1.0F);
    Advance(1.4s);
    EXPECT_EQ(Item("photo").Alpha(), 0.0F);
    // At 3.7 s the items are gone but the completion has not run. It has run once, and the window
    // is closed, by 4.2 s.
    EXPECT_EQ(done, 0);
    // What follows runs before the window leaves.
    Advance(0.5s);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(windows.IsOpen("Reveal"));
}

TEST_F(ChestRevealTest, AsksToGoOnOnlyOnceTheLastItemIsOut) {
    windows.Open("Reveal", {std::vector<std::string>{"1", "2"}, [this] { ++done; }});
    StepFrames(2);
    EXPECT_FALSE(Item("tap").IsActive());
    Advance(1.2s);
    // The last item has begun to grow but the prompt is still hidden. A second later the prompt is
    // out at full size.
    EXPECT_GT(Item("energy").Scale().x, 0.0F);
    EXPECT_FALSE(Item("tap").IsActive());
    Advance(1s);
    EXPECT_TRUE(Item("tap").IsActive());
    EXPECT_NEAR(Item("tap").Scale().x, 1.0F, 0.01F);
}

TEST_F(ChestRevealTest, WithoutACloseRequestTheItemsStay) {
    windows.Open("Reveal", {std::vector<std::string>{"1", "2"}, [this] { ++done; }});
    // Far longer than the whole reveal takes, and nothing closes by itself.
    Advance(10s);
    EXPECT_TRUE(windows.IsOpen("Reveal"));
    EXPECT_EQ(Item("coins").Alpha(), 1.0F);
    // Back counts as a request to leave, just as Close does. With the items already shown, three
    // seconds are enough for the window to go.
    Named("Reveal").Require<UIWindow>().Back();
    Advance(3s);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(windows.IsOpen("Reveal"));
}

}  // namespace
}  // namespace hollyfen
