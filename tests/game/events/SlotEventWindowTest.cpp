/*
 * Plays the candy tale and slot event windows in the running game by scripts of player steps, then
 * reads back what they show. Two tests spin a whole game as far as the event before opening a
 * window. The third launches a bare session, shows the window's prefab by itself and measures its
 * rectangles.
 */
#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using SlotEventWindowTest = GameTest;

TEST_F(SlotEventWindowTest, TheCandyTalesEventHasNoEndAndShowsNoTimeLeft) {
    Launch();
    // Fourteen spins bring the candy tale, which then runs for as long as its layer does.
    for (int spin = 0; spin < 14; ++spin) {
        Play("next-spin Money Wallet Energy \n until tappable SpinButton \n tap SpinButton \n until idle");
    }
    // Whatever windows the spins brought up are closed first, so that the next one opens over none
    // of them. The bound of eight ends the loop even if a window stays open after Escape.
    for (int i = 0; i < 8 && !Get("windows").empty(); ++i) {
        Play("key Escape \n wait 1.5");
    }
    Play("open SlotEventWindow \n wait 1");
    EXPECT_EQ(Get("visible SlotEventWindow/timer"), "0");
}

TEST_F(SlotEventWindowTest, TheSweetsLeftForThePhotoAreGroupedAsTheLanguageGroupsThem) {
    Launch();
    for (int spin = 0; spin < 14; ++spin) {
        Play("next-spin Money Wallet Energy \n until tappable SpinButton \n tap SpinButton \n until idle");
    }
    for (int i = 0; i < 8 && !Get("windows").empty(); ++i) {
        Play("key Escape \n wait 1.5");
    }
    Play("language es \n open CandyTaleWindow \n wait 1");
    EXPECT_EQ(Get("text CandyTaleWindow/candyReward"), "1.500 <sprite=0> más para la foto de Yuki");
    // Closing and opening again has the text written afresh in the new language.
    Play("close CandyTaleWindow \n language en \n open CandyTaleWindow \n wait 1");
    EXPECT_EQ(Get("text CandyTaleWindow/candyReward"), "1500 more <sprite=0> for Yuki's photo");
}

TEST_F(SlotEventWindowTest, AWeeksTimeLeftFitsItsPillInEitherLanguage) {
    session.Options().bare = true;
    session.Launch();
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        Play(fmt::format("language {} \n show Prefabs/UI/Windows/SlotEventWindow \n wait 0.5", language));
        auto& label = Screen::RequireVisible("SlotEventWindow/timer/label").Require<Label>();
        // One second short of 7 * 24 = 168 hours, so three digits of hours have to fit.
        label.SetText(Translate("Body/Timeleft0", "167:59:59"));
        const float room = label.GetNode().LocalRect().Size().x;
        EXPECT_LE(label.Layout().size.x, room) << label.Text() << " overflows its pill";
        EXPECT_GE(label.Layout().scale, 0.8F) << label.Text() << " shrinks too far";
        const Rect pill = Screen::RequireVisible("SlotEventWindow/timer").WorldRect();
        const Rect panel = Screen::RequireVisible("SlotEventWindow/panel").WorldRect();
        // The overlap equals the pill just when no part of the pill sticks out of the panel.
        EXPECT_EQ(pill.Intersection(panel), pill) << "the pill leaves the window";
    }
}

}  // namespace
}  // namespace hollyfen
