#include "core/io/Files.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// A save from before the ledger kept these: a gold jackpot of two bars cut short after the first, a daily wheel's free
/// spin cut short while it turned, an exchange bought and the free coins taken, all at 10:00 on 2 March 2026.
class InterruptedRewardsSave : public GameTest {
public:
    InterruptedRewardsSave() {
        session.Options().launch.server = "none";
        Files::Write(dataFolder / "save.dat", Files::Read("tests/fixtures/interrupted-rewards-save.dat"));
    }
};

TEST_F(InterruptedRewardsSave, PaysWhatItsRecordsOweOnceAndKeepsItsWaits) {
    Launch();
    Play("wait 1");
    // The second jackpot and the wheel's coins, as that version itself paid them.
    EXPECT_EQ(Get("Money"), "700000");
    EXPECT_EQ(Get("Gold"), "3");
    EXPECT_EQ(Get("data LastCollectedDailyBonusTime"), "2026-03-02T10:00:09.1500183");
    EXPECT_EQ(Get("data DuplicateCooldown"), "2026-03-02T10:00:09.1500183");
    EXPECT_EQ(Get("data FreeMoneyNextDate"), "2026-03-03T10:00:09.1500183");

    Play("relaunch \n wait 1");
    EXPECT_EQ(Get("Money"), "700000");
    EXPECT_EQ(Get("Gold"), "3");
    EXPECT_EQ(Get("data RestoreJackpotReward"),
              R"({"interrupted":false,"value":{"totalReward":150000,"totalValue":3}})");
    EXPECT_EQ(Get("data RestoreCollectedDailyBonusReward"), R"({"interrupted":false,"value":0})");
}

}  // namespace
}  // namespace hollyfen
