/*
 * Plays a whole game while its save file cannot be written and checks what the player is told.
 * Each test blocks the draft file beside save.dat, lets the game try to save, removes the
 * obstacle, and expects a notice of recovery that later hides.
 */
#include "core/io/Files.h"
#include "support/core/FileSizeLimit.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SaveNoticeTest : public GameTest {
protected:
    std::string SaveBytes() const { return Files::Read(dataFolder / "save.dat"); }
    std::filesystem::path Draft() const { return dataFolder / "save.dat.tmp"; }
};

TEST_F(SaveNoticeTest, AFullDiskIsToldOnceLosesNothingSavedAndTheNextSaveAfterItWorks) {
    Launch();
    Play("set Money 1000 \n wait 6");
    // The bytes from before the failure are compared below, to show that a failed draft leaves the
    // real save untouched.
    const std::string saved = SaveBytes();
    {
        // The limit lasts until the end of this block, so the saves after it succeed again.
        const FileSizeLimit full(64);
        Play("set Money 5000 \n wait 1");
        EXPECT_EQ(Get("text saveProblemText"),
                  "Your progress cannot be saved: the disk is full. The game keeps trying.");
        Play("set Money 6000 \n wait 12");
        EXPECT_EQ(Get("text saveProblemText"),
                  "Your progress cannot be saved: the disk is full. The game keeps trying.");
        EXPECT_EQ(SaveBytes(), saved);
        EXPECT_THAT(session.TakeErrors(), Contains(HasSubstr("save.dat.tmp: File too large")));
    }
    Play("wait 6");
    EXPECT_EQ(Get("text saveProblemText"), "Your progress is saved again.");
    Play("wait 5 \n relaunch");
    // The last amount set during the failure is kept in the running game and reaches the file
    // afterwards.
    EXPECT_EQ(Get("Money"), "6000");
    EXPECT_EQ(Get("visible saveProblem"), "0");
}

TEST_F(SaveNoticeTest, AFolderInTheWayIsToldInSpanishAndTheStripHidesOnceSavingWorks) {
    Launch();
    Play("language es");
    // A folder at the draft's path cannot be opened for writing as a file, and having something
    // inside keeps a plain remove from clearing it.
    std::filesystem::create_directories(Draft() / "in-the-way");
    Play("set Money 2000 \n wait 6");
    EXPECT_EQ(Get("text saveProblemText"),
              "No se puede guardar tu progreso: no se puede escribir su archivo. El juego lo sigue intentando.");
    EXPECT_THAT(session.TakeErrors(), Contains(HasSubstr("save.dat.tmp")));

    std::filesystem::remove_all(Draft());
    Play("wait 6");
    EXPECT_EQ(Get("text saveProblemText"), "Tu progreso vuelve a guardarse.");
    Play("wait 5");
    EXPECT_EQ(Get("visible saveProblem"), "0");
}

}  // namespace
}  // namespace hollyfen
