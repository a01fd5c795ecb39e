/*
 * Checks the bonus slot machine's draws and the summer quest played on it. The first tests turn
 * queued rolls into lines of three symbols and check the shipped payouts. The others send a quest
 * line the signals of a bonus spin and follow its progress, rewards, saves and opening days. A
 * spin is reported as started, rewarded and completed, in that order: money counts at the reward,
 * a spin at its completion.
 */
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "platform/translation/Translation.h"
#include "support/game/PlayerTest.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using enum BonusSlotMachineItem;

using BonusSpinTest = RulesTest;

TEST_F(BonusSpinTest, EachBandOfTheRollGivesItsKindOfLine) {
    // The weights add up to bands that end at 10, 20, 30, 40, 50 and 60, with the end belonging to
    // its band: 20 is still the second and 21 the third. The first number picks the band, and the
    // numbers queued after it pick the symbols. Three of a kind needs no more numbers, as the same
    // roll picks its symbol.
    BonusSpinResultProvider provider({{{Girl1, 0}, {Joker, 10}}, 10, 10, 10, 10, 10});
    const auto draw = [&](std::initializer_list<int> rolls) {
        random.QueueInts(rolls);
        return provider.GetSpinResult();
    };
    EXPECT_THAT(draw({0}), ElementsAre(Girl1, Girl1, Girl1));
    EXPECT_THAT(draw({10}), ElementsAre(Joker, Joker, Joker));
    EXPECT_THAT(draw({20, 0, 0}), ElementsAre(Anchor, Anchor, Circle));
    EXPECT_THAT(draw({21, 5, 5}), ElementsAre(Joker, Bonus, Bonus));
    EXPECT_THAT(draw({31, 4}), ElementsAre(Joker, Joker, Girl2));
    EXPECT_THAT(draw({50, 0, 1}), ElementsAre(Cocktail, Circle, Anchor));
    EXPECT_THAT(draw({51, 3, 3, 3}), ElementsAre(Girl1, Girl2, Bonus));
}

TEST_F(BonusSpinTest, EveryShippedTriplePaysAndNoWinLosesDigitsInAFloat) {
    const auto config = ShippedConfig<BonusSlotMachineConfig>("BonusSlotMachineConfig");
    // The last entries of both lists are taken as the largest, which gives the highest bet there
    // is.
    const auto topBet = static_cast<float>(config.minBets.back() * config.betMultipliers.back());
    for (const auto& row : ShippedConfig<BonusSpinResultWeights>("BonusSpinWeights").tripleWeights) {
        const auto pay = std::ranges::find(config.multipliers, row.item, &BonusSlotMachineTripleMultiplier::item);
        // The equality checks both ways: Bonus has no multiplier and every other triple has one.
        // The next line can then read the multiplier, since its test for Bonus comes first and
        // skips the end iterator.
        ASSERT_EQ(pay == config.multipliers.end(), row.item == Bonus);
        // 16'777'216 is 2^24, up to which a float holds every whole number exactly.
        EXPECT_TRUE(row.item == Bonus || pay->multiplier * topBet < 16'777'216.0F);
    }
}

class SummerQuestTest : public PlayerTest {
protected:
    // Without a save the line begins at its first quest with the present config. A save is taken
    // from the old system before the new one is built, as it is an argument of this call.
    QuestSystem& Start(const std::shared_ptr<QuestSystemSaveContainer>& save = nullptr) {
        return Rebuild<QuestSystem>(config, save);
    }

    // One whole bonus spin. Tests that need to stop halfway fire the signals themselves.
    static void BonusSpin(std::int64_t win = 0, bool onWheel = false) {
        Signals::Fire<BonusSpinStartedSignal>();
        Signals::Fire(BonusSpinRewardedSignal{win, 1, onWheel});
        Signals::Fire<BonusSpinCompletedSignal>();
    }

    // The second entry has a type that the game does not know and is left out of the line, so the
    // quests number 0 for spins, 1 for money and 2 for the wheel, and 3 means the end.
    QuestsConfig config{
        .photoRewardId = 1202,
        .puzzles = {0, 1},
        .quests = {{2, QuestType::SpinQuest, {{QuestRewardType::Money, 50}, {QuestRewardType::Photo, 9}}},
                   {1, QuestType{7}, {}},
                   {1000, QuestType::EarnMoneyQuest, {}},
                   {500, QuestType::EarnMoneyWheelQuest, {}}}};
};

TEST_F(SummerQuestTest, TheLineRunsFromSpinsThroughWinsToItsEnd) {
    const QuestSystem& quests = Start();
    const auto& completed = Listen<QuestCompletedSignal>();
    const auto& updated = Listen<QuestUpdatedSignal>();
    BonusSpin();
    // The second spin is held open to show that its reward does not finish the spin quest; its
    // completion does.
    Signals::Fire<BonusSpinStartedSignal>();
    Signals::Fire(BonusSpinRewardedSignal{5000, 1, false});
    EXPECT_TRUE(completed.empty());
    Signals::Fire<BonusSpinCompletedSignal>();
    ASSERT_EQ(quests.GetCurrentQuestNumber(), 1);

    BonusSpin(250, true);
    // 250 of 1000. The 5000 won while the spin quest was running was not passed on to this one.
    EXPECT_FLOAT_EQ(quests.GetCurrentQuest()->GetProgress(), 0.25F);
    // 2^32 would be 0 if cut to 32 bits, so the quest is finished just when the win is kept whole.
    Signals::Fire(BonusSpinRewardedSignal{std::int64_t{1} << 32, 1, true});
    ASSERT_EQ(quests.GetCurrentQuestNumber(), 2);
    EXPECT_EQ(quests.GetCurrentQuest()->GetDescription(), "Win 500 coins on the wheel <sprite=0>");

    // A win off the wheel adds nothing to a wheel quest, however large.
    BonusSpin(9000);
    EXPECT_EQ(quests.GetCurrentQuest()->GetProgress(), 0);
    BonusSpin(500, true);
    // The line is over by now, so this win completes nothing and the count of completed quests
    // stays at three.
    BonusSpin(500, true);
    EXPECT_EQ(quests.GetCurrentQuestNumber(), 3);
    ASSERT_EQ(completed.size(), 3U);
    EXPECT_EQ(completed.back().idx, 2);
    EXPECT_EQ(updated.back().quest, nullptr);
}

TEST_F(SummerQuestTest, AMissionWritesItsTargetInFullInEnglishAndGroupedInSpanish) {
    struct Case {
        std::shared_ptr<Quest> quest;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {std::make_shared<EarnMoneyQuest>(50000), "Win 50000 coins", "Gana 50.000 monedas"},
        {std::make_shared<EarnMoneyWheelQuest>(1200000), "Win 1200000 coins on the wheel <sprite=0>",
         "Gana 1.200.000 monedas en la ruleta <sprite=0>"},
        {std::make_shared<SpinQuest>(1500), "Spin 1500 times", "Gira 1.500 veces"},
        {std::make_shared<SpinQuest>(15), "Spin 15 times", "Gira 15 veces"},
    };
    // The same quest object is asked in both languages, so the text has to be made at the call and
    // not kept from the first one.
    for (const auto& [quest, english, spanish] : cases) {
        Translation::Current().SetLanguageCode("en");
        EXPECT_EQ(quest->GetDescription(), english);
        Translation::Current().SetLanguageCode("es");
        EXPECT_EQ(quest->GetDescription(), spanish);
    }
}

TEST_F(SummerQuestTest, ASavedLineKeepsItsCountAndItsTargets) {
    QuestSystem& first = Start();
    first.ApplyQuestRewards(*first.GetCurrentQuest());
    BonusSpin();
    BonusSpin();
    BonusSpin(400);
    // With the quests gone from the config, the target of 1000 behind 400 / 1000 = 0.4 can come
    // from the save alone.
    config.quests.clear();
    QuestSystem& second = Start(Quit<QuestSystemSaveContainer>(first));
    EXPECT_EQ(second.Puzzle().size(), 1U);
    EXPECT_FLOAT_EQ(second.GetCurrentQuest()->GetProgress(), 0.4F);

    // 400 + 600 reaches the 1000, and the 600 on the wheel is past its 500, so what is saved next
    // is a finished line, which must load as finished.
    BonusSpin(600);
    BonusSpin(600, true);
    EXPECT_EQ(Start(Quit<QuestSystemSaveContainer>(second)).GetCurrentQuestNumber(), 3);
}

TEST_F(SummerQuestTest, TheLastPieceGrantsThePhotoAndAFullPuzzleStopsNothing) {
    QuestSystem& quests = Start();
    const Quest& quest = *quests.GetCurrentQuest();
    // The number picks among the pieces still to be found, 0 and 1, so piece 1 comes first. The
    // next call has just piece 0 left, and that one grants the photo.
    random.QueueInts({1});
    EXPECT_THAT(quests.ApplyQuestRewards(quest).photoRewards, ElementsAre(1));
    EXPECT_THAT(quests.GetQuestData().questPuzzle, ElementsAre(false, true));
    EXPECT_FALSE(HasPhoto(1202));
    EXPECT_THAT(quests.ApplyQuestRewards(quest).photoRewards, ElementsAre(0));
    EXPECT_TRUE(HasPhoto(1202));
    EXPECT_TRUE(quests.ApplyQuestRewards(quest).photoRewards.empty());
    // The money is paid on all three calls, 3 * 50, including the one that had no piece left to
    // give.
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 150);
}

TEST_F(SummerQuestTest, AResetDuringTheLastSpinDropsTheOldQuest) {
    QuestSystem& quests = Start();
    BonusSpin();
    Signals::Fire<BonusSpinStartedSignal>();
    // The quest wants two spins and the second is under way. Its completion arrives after the
    // reset and must neither finish the old quest nor count for the new one.
    quests.ResetQuests();
    Signals::Fire<BonusSpinCompletedSignal>();
    EXPECT_EQ(quests.GetCurrentQuestNumber(), 0);
    EXPECT_EQ(quests.GetCurrentQuest()->GetProgress(), 0);
}

TEST_F(SummerQuestTest, OpensTuesdayToThursdayFromTheThirdLocationAndRestartsEachPeriod) {
    const QuestSystem& quests = Start();
    const auto& summer = Rebuild<SummerQuestManager>();
    ReachLocation(1);
    JumpTo({2026, 3, 4});
    EXPECT_FALSE(summer.IsActive());

    // Locations count from 0, so 2 is the third.
    ReachLocation(2);
    // Two spins, then 1000, then 500 on the wheel: just enough to finish the quests in their
    // order.
    for (const std::int64_t win : {0, 0, 1000, 500}) {
        BonusSpin(win, true);
    }
    // Sunday is closed, and so is the very stroke of midnight on Tuesday; a second later it is
    // open, until the end of Thursday.
    for (const auto& [now, open] : {std::pair{DateTime(2026, 3, 1), false},
                                    {DateTime(2026, 3, 3), false},
                                    {DateTime(2026, 3, 3, 0, 0, 1), true},
                                    {DateTime(2026, 3, 5, 23), true}}) {
        JumpTo(now);
        EXPECT_EQ(summer.IsActive(), open) << now;
    }
    EXPECT_EQ(summer.GetTimeLeft(), TimeSpan(1h));
    EXPECT_EQ(quests.GetCurrentQuest(), nullptr);

    // Friday ends the period, and the finished line goes back to its first quest.
    JumpTo({2026, 3, 6});
    EXPECT_FALSE(summer.IsActive());
    ASSERT_EQ(quests.GetCurrentQuestNumber(), 0);
    // A spin made while the quest is closed must leave no progress behind once it is open again.
    BonusSpin();
    JumpTo({2026, 3, 5, 23});
    EXPECT_TRUE(summer.IsActive());
    EXPECT_EQ(quests.GetCurrentQuest()->GetProgress(), 0);
}

TEST_F(SummerQuestTest, TheShippedLineFillsItsPuzzleExactly) {
    config = ShippedConfig<QuestsConfig>("QuestsConfig");
    QuestSystem& quests = Start();
    // Rewards are applied as each quest completes, and each must give exactly one piece. A line
    // with a quest too many would find no piece left, and one too short would never earn the
    // photo.
    Signals::Subscribe<QuestCompletedSignal>(owner, [&](const QuestCompletedSignal& done) {
        EXPECT_EQ(quests.ApplyQuestRewards(*done.quest).photoRewards.size(), 1U);
    });
    // A thousand spins is a generous bound; wins of 100'000 on the wheel count for spin, money and
    // wheel quests alike.
    for (int spin = 0; spin < 1000; ++spin) {
        BonusSpin(100'000, true);
    }
    EXPECT_EQ(quests.GetCurrentQuest(), nullptr);
    EXPECT_TRUE(HasPhoto(config.photoRewardId));
}

}  // namespace
}  // namespace hollyfen
