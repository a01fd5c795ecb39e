/*
 * Plays the tutorial from the first launch to the first winning spins, once per language, and
 * compares the rectangles of hints, bubbles and controls. The helpers form a chain:
 * StartAsNewPlayer ends at the first "continue", OpenDateForTheGift goes on from there to the
 * purchases window, PlayToTheGift buys in it, and PlayToTheSpins carries on to the machine. Each
 * script waits for particular controls, so a helper works only from the point where the one before
 * it stopped. Most layout checks put the size back to 1280x720, as some scripts tap at fixed
 * coordinates.
 */
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

/// A newcomer's first minutes by taps, looked at on every shape of screen wherever something could hide another.
class FirstMinutesLayoutTest : public GameTest, public testing::WithParamInterface<const char*> {
public:
    void StartAsNewPlayer() {
        LaunchAsNewPlayer();
        Play(
            fmt::format("language {} \n until open PrivacyPolicyWindow \n tap accept \n until scene Main", GetParam()));
        // The wins come in this order, and the long test below relies on it: it meets the raid,
        // the jackpot and the dressing with a hint each, and spins past the money and the energy
        // between them.
        Play("first-triples Raid Money Jackpot Energy Dressing Wallet Wallet \n until tappable continue");
    }

    void PlayToTheGift() {
        OpenDateForTheGift();
        Play("tap LocationPurchasesItemView[1]/buy");
    }

    void OpenDateForTheGift() {
        Play(R"(tap continue
                until tappable fileButton
                tap fileButton
                until open GirlsFileWindow
                until tappable continue
                tap continue
                until tappable continue
                tap continue
                until tappable GirlsFileWindow/close
                tap GirlsFileWindow/close
                until tappable purchasesButton
                tap purchasesButton
                until open LocationPurchasesWindow)");
    }

    void PlayToTheSpins() {
        PlayToTheGift();
        // The same row's button is pressed a second time: first it bought the gift, now it starts
        // the talk with the answers below.
        Play(R"(until tappable purchasesButton
                tap purchasesButton
                until open LocationPurchasesWindow
                tap LocationPurchasesItemView[1]/buy)");
        // Three questions, each given its first answer. The hint shows when the talk can go on, so
        // touchLocker is tapped only after it.
        for (int answer = 0; answer < 3; ++answer) {
            Play("until tappable answer1 \n tap answer1 \n until visible DialogWindow/hint \n tap touchLocker");
        }
        // The tap at 640 360 is the middle of a 1280x720 screen. The three spins at the end have
        // fixed waits, so the next spin, the caller's, is the first to wait for a hint.
        Play(R"(tap finish
                until visible GirlsFileWindow/coinOverlay
                wait 3
                tap 640 360
                until tappable GirlsFileWindow/collect
                tap GirlsFileWindow/collect
                until tappable continue
                tap continue
                until tappable toSlot
                swipe right
                until tappable SpinButton
                tap SpinButton
                wait 5
                tap SpinButton
                wait 5
                tap SpinButton
                wait 5)");
    }

    /// At each shape, the hint's "Tap to continue" leaves the machine's win in view, and stays on the screen.
    void ExpectTheWinInView() {
        // The hint must be open already and stay open throughout, since only the size changes
        // between the checks.
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 0.3", size));
            const Rect prompt = VisibleRect("closeHint/TapPrompt");
            EXPECT_TRUE(IsApart(prompt, VisibleRect("winDisplay")));
            EXPECT_TRUE(IsApart(prompt, VisibleRect("speech")));
            EXPECT_TRUE(IsInside(prompt, ScreenRect()));
        }
        Play("size 1280x720 \n wait 0.3");
    }
};

TEST_P(FirstMinutesLayoutTest, AfterTheGiftTheGuideAsksForDateOnlyOnceItCanBePressed) {
    StartAsNewPlayer();
    PlayToTheGift();
    bool sawGrey = false;
    // Waits up to 600 times 0.05, or 30 seconds, for the guide to reach the step that asks for
    // Date.
    for (int frame = 0; frame < 600 && Get("step") != "Step3_Menu"; ++frame) {
        Play("wait 0.05");
    }
    // Looks again every 0.05 seconds, so that a bubble or a hand shown only briefly over the grey
    // button is caught too.
    for (int frame = 0; frame < 600; ++frame) {
        const bool pressable = Screen::RequireVisible("purchasesButton").Require<Button>().IsInteractable();
        if (pressable) {
            break;
        }
        sawGrey = true;
        ASSERT_EQ(Get("visible speech"), "0") << "she asks for Date while it is grey";
        ASSERT_EQ(Get("visible hand"), "0") << "the hand points at a grey Date";
        Play("wait 0.05");
    }
    // If the button could be pressed at once, the checks in the loop would never have run, and the
    // test would pass without having seen anything.
    EXPECT_TRUE(sawGrey) << "Date never waited for the photo";
    Play("wait 1");
    EXPECT_EQ(Get("visible speech"), "1");
    EXPECT_EQ(Get("visible hand"), "1");
}

/// Her bubble and all on it, her name on its edge too.
void CollectBubble(const Node& node, std::vector<Rect>& rects) {
    // A child may reach beyond its parent, as the name on the edge does, so each node adds a
    // rectangle of its own.
    rects.push_back(node.WorldRect());
    for (const Node* child : node.Children()) {
        // An inactive child is left out together with everything below it.
        if (child->IsActiveInScene()) {
            CollectBubble(*child, rects);
        }
    }
}

/// While she asks for the gift and then for the chat, her bubble hides none of the three women's rows in Date.
TEST_P(FirstMinutesLayoutTest, HerBubbleInTheDateWindowHidesNoWomansRow) {
    StartAsNewPlayer();
    OpenDateForTheGift();
    // Expects the purchases window to be open at the step given. A failing ASSERT in here returns
    // from the lambda only, not from the test.
    const auto expectRowsInView = [this](std::string_view step) {
        SCOPED_TRACE(step);
        Play("wait 1");
        ASSERT_EQ(Get("step"), step);
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 0.5", size));
            std::vector<Rect> bubble;
            for (const Node* speech : Screen::FindVisible("speech")) {
                CollectBubble(*speech, bubble);
            }
            // With no bubble, or with no rows below, the loops would compare nothing and pass.
            ASSERT_FALSE(bubble.empty());
            const auto rows = Screen::FindVisible("LocationPurchasesItemView");
            ASSERT_EQ(rows.size(), 3U);
            for (const Rect& part : bubble) {
                EXPECT_TRUE(IsInside(part, ScreenRect()));
                for (const Node* row : rows) {
                    EXPECT_TRUE(IsApart(part, row->WorldRect()));
                }
            }
        }
        Play("size 1280x720 \n wait 0.5");
    };
    expectRowsInView("Step2_BuyGift");
    // Buying closes the way to the first step; Date has to be opened again before the bubble asks
    // for the chat.
    Play(R"(tap LocationPurchasesItemView[1]/buy
            until tappable purchasesButton
            tap purchasesButton
            until open LocationPurchasesWindow)");
    expectRowsInView("Step4_Dialog");
}

TEST_P(FirstMinutesLayoutTest, TheFirstTriplesLeaveTheirWinsInViewAndTheJackpotSpeaksTheLanguage) {
    StartAsNewPlayer();
    PlayToTheSpins();

    Play("tap SpinButton \n until visible closeHint \n wait 5");
    ExpectTheWinInView();
    Play(R"(tap closeHint
            until tappable spot1
            wait 2
            tap spot1
            tap spot3
            tap spot4
            until tappable raidWin/ok
            tap raidWin/ok
            until tappable SpinButton
            tap SpinButton
            wait 7
            tap SpinButton
            until visible closeHint
            wait 5)");
    ExpectTheWinInView();

    // Its headline is art, so each language has its own: "JACKPOT" in English, "PREMIO" in Spanish.
    Play("tap closeHint \n until visible jackpotOverlay/hint \n wait 1");
    const std::string_view word = std::string_view(GetParam()) == "es" ? "PREMIO" : "JACKPOT";
    auto& headline = Screen::RequireVisible("jackpotOverlay/headline").Require<SkeletonGraphic>();
    std::string spelt;
    // Each slot's name begins with the letter it draws, so the first characters in slot order
    // spell the word: seven slots for JACKPOT, six for PREMIO. A slot without a name would break
    // front().
    for (const SkeletonData::Slot& letter : headline.Data().slots) {
        spelt += letter.name.front();
    }
    EXPECT_EQ(spelt, word);

    Play(R"(tap 640 360
            until tappable SpinButton
            tap SpinButton
            wait 9
            tap SpinButton
            until visible closeHint
            wait 5)");
    ExpectTheWinInView();

    // Her new clothes wait in her wardrobe, which only a long press on her opens: the window says so.
    Play(R"(tap closeHint
            until tappable girlCards/CardView[0]
            tap girlCards/CardView[0]
            until tappable clothesCards/CardView[0]
            tap clothesCards/CardView[0]
            until tappable DressingSelectionWindow/continue)");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        const Rect hint = VisibleRect("DressingSelectionWindow/holdHint");
        EXPECT_TRUE(IsInside(hint, ScreenRect()));
        EXPECT_TRUE(IsApart(hint, VisibleRect("DressingSelectionWindow/continue")));
    }
    // The size is not put back here, as this last tap finds its control by name and not by
    // coordinates.
    Play("tap DressingSelectionWindow/continue \n until closed DressingSelectionWindow");
}

// Each value runs all the tests above and goes into the "language" command. Any language other
// than "es" is expected to show JACKPOT, so one with its own headline needs its word added there.
INSTANTIATE_TEST_SUITE_P(Languages, FirstMinutesLayoutTest, testing::Values("en", "es"));

}  // namespace
}  // namespace hollyfen
