/*
 * Starts the game on a copy of a fixture save, relaunches it and checks that its values are kept.
 */
#include "core/io/Files.h"
#include "core/savestream/SaveStream.h"
#include "game/server/saves/SaveContainer.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using SampleSave = GameTest;

TEST_F(SampleSave, TheGameStartsFromAnotherImplementationsSaveAndFillsInWhatItLacks) {
    Files::Write(dataFolder / "save.dat", Files::Read("tests/fixtures/sample-save.dat"));
    Launch();
    Play("wait 1 \n relaunch");
    EXPECT_EQ(Get("Money"), "123456789012345678901234567890");
    EXPECT_EQ(Get("data Username"), "Zoë");
    // The fixture holds ten containers, so fifteen shows that the game added those it lacked.
    EXPECT_EQ(FromSaveStream<SaveContainer>(Files::Read(dataFolder / "save.dat")).containers.size(), 15U);
}

}  // namespace
}  // namespace hollyfen
