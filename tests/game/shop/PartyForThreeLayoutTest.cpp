/*
 * Plays the three-step offer in a launched game and checks it in two states: steps 2 and 3 locked,
 * measured at each size in LayoutSizes, then the window after the free step is taken. Play drives
 * the game with command strings, VisibleRect and VisibleTextRect give back positions, and Get
 * answers as text. Both halves share one session, so the second starts from the window as the
 * first left it.
 */
#include <string>

#include <fmt/core.h>

#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

using PartyForThreeLayoutTest = GameTest;

TEST_F(PartyForThreeLayoutTest, LockedStepsShowWhatTheyPayAndTakenOnesLoseTheirButton) {
    Launch();
    Play(
        "set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n until tappable SpinButton \n"
        "unlock-collection \n until tappable start_of_studies \n tap start_of_studies \n"
        "until tappable PartyForThreeWindow/free1 \n wait 1");
    // The locked state has to be measured before free1 is tapped below, because step2 loses its
    // padlock then.
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        for (const char* step : {"step2", "step3"}) {
            const Rect lock = VisibleRect(fmt::format("PartyForThreeWindow/{}/lockIcon", step));
            EXPECT_TRUE(IsInside(lock, VisibleRect(fmt::format("PartyForThreeWindow/{}", step)))) << step;
            for (const char* shown : {"chest", "coins/icon", "coins/label", "energy/icon", "energy/label"}) {
                const std::string query = fmt::format("PartyForThreeWindow/{}/{}", step, shown);
                // The name's ending picks the measure: coins/label is measured by its drawn text,
                // coins/icon by its node.
                const Rect rect =
                    std::string_view(shown).ends_with("label") ? VisibleTextRect(query) : VisibleRect(query);
                EXPECT_TRUE(IsApart(lock, rect)) << "the padlock covers " << query;
            }
        }
    }

    // The rewards come one after another, coins, energy, then the chest window, and each is
    // dismissed before the next is waited for.
    Play(
        "tap free1 \n until visible PartyForThreeWindow/coinOverlay/hint \n wait 1.5 \n"
        "tap PartyForThreeWindow/coinOverlay/dim \n until visible PartyForThreeWindow/energyOverlay/hint \n wait 1.5 \n"
        "tap PartyForThreeWindow/energyOverlay/dim \n until open ChestOpenWindow \n wait 6 \n"
        "tap ChestOpenWindow/continue \n until closed ChestOpenWindow \n until tappable PartyForThreeWindow/buy2 \n"
        "wait 1");
    EXPECT_EQ(Get("visible PartyForThreeWindow/step1/check"), "1");
    // Taken, the step keeps no grey button that looks as if it could be taken again.
    EXPECT_EQ(Get("visible PartyForThreeWindow/free1"), "0");
    EXPECT_EQ(Get("visible PartyForThreeWindow/step2/lockIcon"), "0");
}

}  // namespace
}  // namespace hollyfen
