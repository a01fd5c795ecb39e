/*
 * Checks when the bonus machine's overlays are built, that they are built once, and on which side
 * the host's words appear. OpenMachine hands over control in the first frame in which the
 * machine's node exists, so that a test can act there or step on by single frames. The searches
 * walk the whole scene tree, hidden nodes included, and so tell a node that is built from one that
 * is merely shown. The money on the account confirms the wins.
 */
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/common/ui/SpinButton.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// The nodes of that name in the summer quest's machine window, shown or not.
int NodesNamed(std::string_view name) {
    // A std::function, because the lambda calls itself by name. The flag is passed by value: it
    // turns true at the window and holds for everything beneath it, but not for the window's
    // siblings.
    const std::function<int(const Node&, bool)> count = [&](const Node& node, bool inWindow) {
        inWindow = inWindow || Screen::Matches(node, "BonusSlotMachineWindow");
        int found = inWindow && node.Name() == name ? 1 : 0;
        for (const Node* child : node.Children()) {
            found += count(*child, inWindow);
        }
        return found;
    };
    return count(Stage::Current().Root(), false);
}

class BonusSlotOverlaysTest : public GameTest {
public:
    /// Opens the machine on a Wednesday at the third location and stops in the window's first frame.
    void OpenMachine(bool welcome) {
        Launch();
        // The wheel is left with a single row, so its result is known to be 25 times the bet. The
        // settings come before the relaunch, so that the game starts with them.
        Play(std::string("clock +26179200 \n set data tEvent_SecretRoomRework true \n"
                         "set config PartyForThreeConfig offers [] \n set config TrueFalseConfig girlsConfigs {} \n"
                         "set config BonusSlotMachineConfig bonusWheelWeights [{\"multiplier\": 25, \"weight\": 1}] \n"
                         "set data MaxLocationIndex 2 \n set data tEvent_Vip1 true \n set Money 100000 \n") +
             (welcome ? "" : "set data SummerQuestStarterBonus true \n") +
             "relaunch \n until open RewardCalendarWindow \n close RewardCalendarWindow \n wait 3 \n"
             "tap summerQuestButton \n until open SummerQuestIntroWindow \n tap play");
        // Steps frame by frame so as not to run past the moment at which the node first appears.
        while (NodesNamed("machine") == 0) {
            session.Step();
        }
    }
};

TEST_F(BonusSlotOverlaysTest, ASpinInTheFirstFrameShowsItsBigWinAndEachOverlayIsBuiltOnce) {
    OpenMachine(false);
    EXPECT_EQ(NodesNamed("coinOverlay"), 0);
    EXPECT_EQ(NodesNamed("bigWin"), 0);

    Play("next-bonus-spin Bonus Bonus Bonus");
    Node* spin = nullptr;
    for (Node* node : Screen::FindVisible("BonusSlotMachineWindow/spinButton")) {
        spin = node;
    }
    ASSERT_NE(spin, nullptr);
    // Raised straight on the button, not tapped: the handlers run within this call, and the money
    // is already lower on the next check with no frame stepped in between.
    spin->Require<SpinButton>().onButtonClicked.Raise();
    // The bet of 1,000 is taken at once; the wheel's 25 times it is owed from then on and shown as a big win.
    EXPECT_EQ(Get("Money"), "99000");
    Play("until visible bigWin/amount \n until idle");
    // 99,000 plus 25 * 1,000.
    EXPECT_EQ(Get("Money"), "124000");
    EXPECT_EQ(NodesNamed("coinOverlay"), 1);
    EXPECT_EQ(NodesNamed("bigWin"), 1);

    Play("next-bonus-spin Bonus Bonus Bonus \n tap spinButton \n until visible bigWin/amount \n until idle");
    // The second round takes another 1,000 and pays 25,000: 124,000 - 1,000 + 25,000.
    EXPECT_EQ(Get("Money"), "148000");
    // Still one node after a second big win, so the overlay is used again and not built anew.
    EXPECT_EQ(NodesNamed("bigWin"), 1);
}

TEST_F(BonusSlotOverlaysTest, TheWelcomesCoinsComeInTheirOverlayBuiltOnceAFrameLater) {
    OpenMachine(true);
    EXPECT_EQ(NodesNamed("coinOverlay"), 0);
    // A single frame is enough to build both overlays, although neither has anything to show yet.
    session.Step();
    EXPECT_EQ(NodesNamed("coinOverlay"), 1);
    EXPECT_EQ(NodesNamed("bigWin"), 1);

    Play(
        "until open BonusSlotMachineDialog \n tap BonusSlotMachineDialog \n until visible coinOverlay \n wait 2 \n"
        "tap coinOverlay \n wait 4");
    // The 100,000 from the start and the welcome's 45,000; no spin is played here.
    EXPECT_EQ(Get("Money"), "145000");
    EXPECT_EQ(NodesNamed("coinOverlay"), 1);
    EXPECT_EQ(NodesNamed("bigWin"), 1);
}

TEST_F(BonusSlotOverlaysTest, TheHostsWordsAreLaidOutOnlyOnTheSideWhereSheStands) {
    OpenMachine(true);
    Play("until open BonusSlotMachineDialog");
    // Each bubble's words, shown or not.
    const auto words = [](std::string_view bubble) {
        // Depth first, returning the first node of that name, or null when the tree has none.
        const std::function<const Node*(const Node&)> find = [&](const Node& node) -> const Node* {
            if (node.Name() == bubble) {
                return &node;
            }
            for (const Node* child : node.Children()) {
                if (const Node* found = find(*child)) {
                    return found;
                }
            }
            return nullptr;
        };
        const Node* found = find(Stage::Current().Root());
        const Node* label = found != nullptr ? found->Find("label") : nullptr;
        // A lost node gives a word of its own, so it cannot pass for a label without text.
        return label != nullptr ? label->Require<Label>().Text() : std::string("missing");
    };
    // The host stands on the left here, so the left bubble carries the welcome and the right one
    // has to stay without words.
    EXPECT_EQ(words("leftBubble"),
              "Welcome aboard! Nine islands lie ahead, and each hides a piece of my holiday photo.");
    EXPECT_EQ(words("rightBubble"), "");
}

}  // namespace
}  // namespace hollyfen
