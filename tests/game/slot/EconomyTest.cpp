/*
 * Plays the energy, coin and bonus rules through a launched game, with relaunches and clock steps
 * for time away, and checks weights and coin offers without one. The fixture replaces the energy
 * config before launching, so the sums start from a maximum of 40 and 5 energy every 1800 seconds.
 * VIP levels and teacher bonuses then shift those numbers.
 */
#include "SlotGameTest.h"
#include "core/records/Json.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/InappShopConfig.h"
#include "game/common/VipSignals.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/slot/CoinOffer.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotRewardsProvider.h"
#include "game/slot/SpinRecords.h"
#include "game/slot/WatchLadder.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

using enum SlotMachineItem;

class EconomyTest : public SlotGameTest {
public:
    EconomyTest() {
        ReplaceAsset("configs/EnergyConfig.json",
                     R"({"maxEnergy": 40, "cooldownSeconds": 1800, "tickEnergyAmount": 5})");
        Launch();
    }

    // The relaunch after the saved location changes is what unlocks the club, so each call
    // restarts the game.
    void JoinVipClub(int level) {
        Play("set data MaxLocationIndex 1 \n relaunch");
        ASSERT_TRUE(GetManager<VipClubManager>().IsUnlocked());
        GetManager<VipClubManager>().SetCurrentLevel(level);
    }

    // Returns the value the bonus has at level 1, so that expected sums follow the config.
    static int RaiseTeacher(TeacherBonusType type) {
        GetManager<TeacherBonusManager>().GetBonus(type)->SetLevel(1);
        return TeacherBonusValue(type);
    }

    static double MinutesToTick() { return GetManager<EnergyManager>().TimeLeft().TotalMinutes(); }
};

TEST_F(EconomyTest, TicksMissedWhileClosedAreGrantedAtTheStart) {
    // Going from 40 to 0 starts the cooldown. 9600 s hold five ticks of 1800 s, worth 25 energy,
    // and 600 s over, which leaves 1200 s or 20 minutes to the next.
    Play("set Energy 40 \n set Energy 0 \n relaunch +9600");
    EXPECT_EQ(Get("Energy"), "25");
    EXPECT_NEAR(MinutesToTick(), 20, 0.2);

    Play("relaunch +900000");
    EXPECT_EQ(Get("Energy"), "40");
}

TEST_F(EconomyTest, OnlyFallingFromFullStartsACooldown) {
    // The two hours at 55 count for nothing, as the store is over its maximum. The fall to 30
    // starts 30 minutes; the fall to 12 ten minutes later does not start them again, so 20 are
    // left.
    Play("set Energy 55 \n clock +7200 \n wait 0.1 \n set Energy 30 \n clock +600 \n set Energy 12");
    EXPECT_NEAR(MinutesToTick(), 20, 0.01);

    Play("clock +3600");
    // The hour covers two ticks, due after 1200 s and 3000 s. One step grants only the first, and
    // the second follows in the later steps.
    session.Step();
    EXPECT_EQ(Get("Energy"), "17");
    session.Step(5);
    EXPECT_EQ(Get("Energy"), "22");
}

TEST_F(EconomyTest, RaisingTheMaximumOverAFullStoreRestartsRegeneration) {
    Play("set Energy 40 \n clock +7200");
    ASSERT_GT(RaiseTeacher(TeacherBonusType::MaxEnergy), 0);
    // The two hours spent full earn nothing: 40 is below the new maximum, and a whole cooldown
    // starts from here.
    session.Step(2);
    EXPECT_EQ(Get("Energy"), "40");
    EXPECT_NEAR(MinutesToTick(), 30, 0.01);
}

TEST_F(EconomyTest, VipLevelsRaiseTheMaximumAndHurryThePendingTick) {
    JoinVipClub(3);
    // 99 lies above the maximum even at level 5, so dropping to 0 counts as falling from full.
    Play("set Energy 99 \n set Energy 0");
    EXPECT_NEAR(MinutesToTick(), 25, 0.01);
    for (const int level : {4, 5}) {
        GetManager<VipClubManager>().SetCurrentLevel(level);
        Signals::Fire(VipClubLevelIncreaseAnimationSignal{level});
        EXPECT_NEAR(MinutesToTick(), 20, 0.01) << level;
    }
    EXPECT_EQ(Get("text counters/maximum"), "/55");

    GetManager<VipClubManager>().SetCurrentLevel(6);
    const int teacherSeconds = RaiseTeacher(TeacherBonusType::EnergyTimeLeft);
    EXPECT_EQ(GetManager<EnergyManager>().CooldownSeconds(), 900 - teacherSeconds);
}

TEST_F(EconomyTest, BonusesThatTakeOffTheWholeCooldownLeaveATickAMinute) {
    ReplaceAsset("configs/EnergyConfig.json", R"({"maxEnergy": 40, "cooldownSeconds": 960, "tickEnergyAmount": 5})");
    JoinVipClub(6);
    const int teacherSeconds = RaiseTeacher(TeacherBonusType::EnergyTimeLeft);
    ASSERT_EQ(900 + teacherSeconds, 960);
    // Level 6 takes off 900 s and the teacher 60, which uses up all 960, so the lower limit
    // applies. Below, 600 s away bring 50 energy: ten ticks of 5, one a minute.
    EXPECT_EQ(GetManager<EnergyManager>().CooldownSeconds(), EnergyManager::ShortestCooldown);

    Play("set Energy 99 \n set Energy 0 \n relaunch +600");
    EXPECT_EQ(Get("Energy"), "50");
}

TEST_F(EconomyTest, RewardsTakeTheTeacherBonusAndTheVipFactor) {
    SlotRewardsProvider rewards({{{Money, "{0}", {{3, "{0}*1000"}}}, {Energy, "{0}", {}}}});
    EXPECT_EQ(rewards.GetReward(Jackpot, 5, 3), 0);
    // 16'777'217 is 2^24 + 1, which a float cannot hold, so the reward comes out one lower. The
    // next line's product goes past 32 bits and still has to be exact.
    EXPECT_EQ(rewards.GetReward(Money, 16'777'217, 1), 16'777'216);
    EXPECT_EQ(rewards.GetReward(Money, 1 << 24, 3), BigInteger(1 << 24) * 1000);

    for (const auto [level, base, paid] : {std::array{1, 100, 100}, {2, 100, 103}, {4, 150, 158}, {5, 1000, 1100}}) {
        JoinVipClub(level);
        EXPECT_EQ(rewards.GetReward(Money, base, 1), paid) << level;
    }

    // Level 1 paid 100 for 100 above, so what is added to 199 here is the teacher's alone. Energy
    // gets none of it.
    JoinVipClub(1);
    const int percent = RaiseTeacher(TeacherBonusType::Money);
    ASSERT_GT(percent, 0);
    EXPECT_EQ(rewards.GetReward(Money, 199, 2), 199 + percent);
    EXPECT_EQ(rewards.GetReward(Energy, 199, 3), 199);
}

TEST_F(EconomyTest, ALadderWrapsAndReadsAStrayStepAsTheFirst) {
    const WatchLadder ladder = WatchLadder::For(VideoCooldownObjectType::Money);
    Play(fmt::format("set data FMoneyCurrentReward {}", ladder.Amounts().size() - 1));
    ladder.Advance();
    EXPECT_EQ(Get("data FMoneyCurrentReward"), "0");

    Play("set data FMoneyCurrentReward 99");
    EXPECT_EQ(ladder.CurrentAmount(), ladder.Amounts().front());
    // From the stray 99 the ladder moves on as if from step 0, so it lands on 1.
    ladder.Advance();
    EXPECT_EQ(ladder.Step(), 1);
}

TEST_F(EconomyTest, AVideoOfALadderWithoutStepsPaysNothingAndSaysSo) {
    Play(
        "set config FreeMoneyWatchConfig moneyWatchRewards [] \n"
        "set config FreeEnergyWatchConfig energyWatchRewards [] \n"
        "set data tEvent_SecretRoomRework true \n relaunch \n set Energy 0 \n until tappable freeEnergyButton \n"
        "tap freeEnergyButton \n until open FreeEnergyWindow \n tap watch \n until closed FreeEnergyWindow \n"
        "tap toLocation \n until tappable FreeMoneyButton \n tap FreeMoneyButton \n"
        "until tappable FreeMoneyWindow/watch \n tap FreeMoneyWindow/watch \n until closed FreeMoneyWindow \n wait 3");
    EXPECT_EQ(Get("Energy"), "0");
    EXPECT_EQ(Get("Money"), "60000");
    // One error for each button, in the order they were tapped.
    EXPECT_THAT(session.TakeErrors(),
                testing::ElementsAre("[EnergyButton] Current reward index = 0, Rewards list size = 0",
                                     "[FreeMoneyButton] Current reward index = 0, Rewards list size = 0"));
}

TEST_F(EconomyTest, ACoinPackWhoseWindowIsGoneIsStillPaid) {
    Play(R"(set config OutOfMoneyConfig dollarsAmount "30000")"
         "\n relaunch");
    // Bought straight from the store, so no window is there to receive the coins.
    Store::Current().InitiatePurchase("com.velkor.hollyfen.outofmoney");
    Play(
        "set Money 0 \n until tappable StoreSheet/confirm \n tap StoreSheet/confirm \n wait 3 \n expect Money = 60000");
}

TEST(SpinRecordsTest, WeightsTravelWithPlainNumbers) {
    // Items are written as their enum numbers, so reordering SlotMachineItem would change this
    // text.
    EXPECT_EQ(ToJson(Weights({{{Energy, 7}}, 2, 3})),
              R"({"triple":[{"item":5,"weight":7}],"doubleWeight":2,"randomWeight":3})");
}

TEST(CoinOfferTest, OffersTheFirstPackThatCoversTheShortfall) {
    const OutOfMoneyConfig pack{"own", "100", "{0}*{2}"};
    InappShopConfig shop;
    shop.moneyFormula = "{1}*{2}";
    // The own pack is worth 100 * 2 = 200, one short of 201, and the shop has no items yet, so no
    // product is offered.
    EXPECT_EQ(ChooseCoinOffer(pack, shop, 2, 201).productId, "");

    shop.currencyItems = {{.amount = "505", .productId = "small"}, {.amount = "2000000000", .productId = "large"}};
    const auto offerFor = [&](const BigInteger& shortfall) { return ChooseCoinOffer(pack, shop, 2, shortfall); };
    // The own pack comes first if it covers the shortfall. Shop packs are worth a tenth more than
    // the formula: 505 * 2 = 1010 becomes 1111, just enough for the second case. When nothing
    // covers the sum, the large pack is offered all the same, with 4'000'000'000 raised to
    // 4'400'000'000.
    EXPECT_THAT(offerFor(200), testing::FieldsAre("own", 200));
    EXPECT_THAT(offerFor(1111), testing::FieldsAre("small", 1111));
    EXPECT_THAT(offerFor(BigInteger::Pow(10, 12)), testing::FieldsAre("large", 4'400'000'000));
}

}  // namespace
}  // namespace hollyfen
