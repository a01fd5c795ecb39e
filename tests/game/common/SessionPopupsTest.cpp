/*
 * Session popups whose feature or window is absent must end at once, so that the chain of popups
 * goes on. The tests read each task's state straight after the call, then let time pass and look
 * at the windows.
 */
#include <gtest/gtest.h>

#include "core/records/EnumNames.h"
#include "game/common/SessionPopups.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

using SessionPopupsTest = ViewTest;

TEST_F(SessionPopupsTest, APlaceWhoseFeatureIsNotBuiltIsPassedOver) {
    // None of the features' managers is here: every place ends at once, and opens nothing.
    for (const SessionPopup place : {SessionPopup::SlotEvent, SessionPopup::Tournament, SessionPopup::HackAttack,
                                     SessionPopup::Mail, SessionPopup::QuizChest, SessionPopup::Masquerade}) {
        EXPECT_TRUE(SessionPopups::Run(place).IsDone()) << EnumName(place);
        EXPECT_EQ(SessionPopups::Due(place), std::nullopt) << EnumName(place);
    }
    // A second goes by so that a window opened with a delay would be caught too.
    Advance(1s);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
}

TEST_F(SessionPopupsTest, AWindowThatHasNotShippedIsLeftOut) {
    EXPECT_TRUE(SessionPopups::ShowIfShipped("NoSuchWindow").IsDone());
    DefineWindow("ShippedWindow");
    // The same call that was done at once for an unknown name now opens the window and keeps
    // running.
    const Task<> shown = SessionPopups::ShowIfShipped("ShippedWindow");
    Advance(1s);
    EXPECT_TRUE(windows.IsOpen("ShippedWindow"));
    EXPECT_TRUE(shown.IsRunning()) << "it waits for the window to close";
}

}  // namespace
}  // namespace hollyfen
