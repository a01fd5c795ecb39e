/*
 * Drives the manager of timed packs through activation, countdown, restart and payout. A test that
 * changes a pack's duration does so before Start, which hands the configs to a new manager; from
 * then on frames or clock steps move time, and expiry is seen through recorded signals. The expiry
 * recording belongs to the fixture, so it carries on when a manager is quit and rebuilt.
 */
#include "game/common/CollectionSignals.h"
#include "game/common/ShopSignals.h"
#include "game/shop/TempPacksManager.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

class TempPacksTest : public PlayerTest {
protected:
    TempPacksManager& Start(const std::shared_ptr<TempPacksSaveContainer>& save = nullptr) {
        return ManagersHolder::Create<TempPacksManager>(configs, save);
    }

    static double SecondsLeft(std::string_view packId) {
        return GetManager<TempPacksManager>().GetPackInfo(packId).value().timeLeft.count();
    }

    TempPackConfigs configs = ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour);
    // Refers into configs, so configs has to be declared first.
    const TempPackConfig& payerPack = configs.packs.at(0);
    const std::vector<TempPackExpiredSignal>& expired = Listen<TempPackExpiredSignal>();
};

TEST_F(TempPacksTest, APackRunsOnceAtATimeAndCountsTrueAtAnyFrameRate) {
    configs.packs[0].activityTimeSeconds = 172'800;
    TempPacksManager& packs = Start();
    EXPECT_FALSE(packs.ActivatePack("NoSuchPack", true));
    EXPECT_TRUE(packs.ActivatePack("PayerPack1", false));
    // 1440 frames of 1/144 s make 10 s, hence 172'790. The long duration matters: near 172'800
    // neighbouring floats lie 1/64 s apart, so a float countdown would round each frame's 0.0069 s
    // away and never move.
    for (int frame = 0; frame < 144 * 10; ++frame) {
        Step(Seconds(1.0 / 144));
    }
    EXPECT_FALSE(packs.ActivatePack("PayerPack1", true));
    EXPECT_NEAR(SecondsLeft("PayerPack1"), 172'790, 0.001);
    EXPECT_FALSE(windows.IsOpenAnyWindow());

    EXPECT_FALSE(packs.IsAchievementPackActive());
    packs.ActivatePack("AchievementPack3", false);
    EXPECT_TRUE(packs.IsAchievementPackActive());
    packs.DenyAllPacks();
    EXPECT_EQ(expired.size(), 2U);
    EXPECT_FALSE(packs.IsAnyPackActive());
}

TEST_F(TempPacksTest, TimeAwayIsTakenOffButAClockSetBackGivesNone) {
    configs.packs[0].activityTimeSeconds = 3600;
    Start().ActivatePack("PayerPack1", false);
    const auto comeBackAfter = [&](TimeSpan away) {
        const auto save = Quit<TempPacksSaveContainer>(GetManager<TempPacksManager>());
        clock.Advance(away);
        Start(save);
    };
    // 3600 - 3000 leaves 600, and a clock set back five hours adds nothing. The next 700 s bring
    // it to -100, yet expiry is signalled only once frames run.
    comeBackAfter(3000s);
    EXPECT_EQ(SecondsLeft("PayerPack1"), 600);
    comeBackAfter(-5h);
    EXPECT_EQ(SecondsLeft("PayerPack1"), 600);
    comeBackAfter(700s);
    EXPECT_TRUE(expired.empty());

    StepFrames(3);
    ASSERT_EQ(expired.size(), 1U);
    EXPECT_FALSE(expired[0].fromInit);
    EXPECT_LT(expired[0].info.timeLeft, -100s);
    EXPECT_EQ(expired[0].info.rewards.size(), payerPack.rewards.size());
    EXPECT_TRUE(GetManager<TempPacksManager>().ActivatePack("PayerPack1", false));
}

TEST_F(TempPacksTest, ABoughtPackPaysOnceAndItsChestsNeedTheCollection) {
    TempPacksManager& packs = Start();
    const auto& chests = Listen<OpenChestsSignal>();
    const auto& shows = Listen<ChestAnimationSignal>();
    packs.ActivatePack("PayerPack1", false);
    // Zeroes the amount in the info handed out and keeps the old number. The full sum is still
    // paid below, so that info does not share its reward with the one paid.
    const int coins = std::exchange(packs.GetPackInfo("PayerPack1")->rewards[0]->amount, 0);
    packs.GetPackReward("PayerPack1", true);
    packs.GetPackReward("PayerPack1", true);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), coins);
    EXPECT_TRUE(HasPhoto(1101));
    EXPECT_TRUE(chests.empty());
    EXPECT_EQ(expired.size(), 1U);

    UnlockCollection();
    packs.ActivatePack("PayerPack1", false);
    packs.GetPackReward("PayerPack1", true);
    EXPECT_EQ(chests.size(), 1U);
    EXPECT_EQ(shows.size(), 1U);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
}

TEST_F(TempPacksTest, APackPaidForWithNoWindowIsGrantedWhetherItStillRunsOrNot) {
    TempPacksManager& packs = Start();
    packs.ActivatePack("PayerPack1", false);
    Buy("payerpack1");
    EXPECT_FALSE(packs.IsAnyPackActive());
    // No pack runs any more, yet this purchase pays too, hence twice the amount.
    Buy("payerpack1");
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 2 * payerPack.rewards[0]->amount);
}

}  // namespace
}  // namespace hollyfen
