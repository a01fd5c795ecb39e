/*
 * Drives the developer's debug options against a launched game: a test writes an option's text,
 * runs an action by name, and then reads the effect back from the wallet, the save data, the
 * settings or a manager. Options are kept apart from the game objects that they act on, so several
 * tests restart or relaunch the game to see which of the two a value survives in. The developer
 * switch must be set before a launch or relaunch to count, and the tests for the panel and for the
 * server's schedule also run without it.
 */
#include "game/collection/CardCollectionManager.h"
#include "game/common/ISpinProvider.h"
#include "game/competition/TournamentManager.h"
#include "game/debug/DebugOptions.h"
#include "game/framework/ManagersHolder.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class DebugOptionsTest : public GameTest {
protected:
    void LaunchAsDeveloper() {
        session.Options().launch.developer = true;
        Launch();
    }

    // Looked up at each call and never held, because the tests restart and relaunch the game
    // between calls.
    static DebugOptions& Options() { return DebugOptions::Current(); }

    static int ProviderWeight(SlotMachineItem item) {
        for (const TripleItemWeight& row : GetManager<ISpinProvider>().GetWeights().tripleWeights) {
            if (row.item == item) {
                return row.weight;
            }
        }
        // No weight in these tests is negative, so a missing row cannot pass for a weight of 0,
        // which the jackpot is set to below.
        return -1;
    }
};

TEST_F(DebugOptionsTest, ThePanelAndItsWaysInNeedTheDeveloperSwitch) {
    Launch();
    Play("key F2 \n wait 0.5 \n tap 10 10 \n tap 10 10 \n tap 10 10 \n wait 0.5");
    EXPECT_EQ(Get("visible DebugPanelView"), "0");

    session.Options().launch.developer = true;
    Play("relaunch \n until scene Main \n wait 1 \n key F2 \n wait 0.5");
    EXPECT_EQ(Get("visible DebugPanelView"), "1");
    // Closes the panel again, so that the taps that follow start from a hidden one.
    Play("key F2 \n wait 0.5");
    EXPECT_EQ(Get("visible DebugPanelView"), "0");
    // Three quick taps in the top left corner open it too; slow ones do not.
    Play("tap 10 10 \n wait 1.5 \n tap 10 10 \n wait 1.5 \n tap 10 10 \n wait 0.5");
    EXPECT_EQ(Get("visible DebugPanelView"), "0");
    Play("tap 10 10 \n tap 10 10 \n tap 10 10 \n wait 0.5");
    EXPECT_EQ(Get("visible DebugPanelView"), "1");
}

TEST_F(DebugOptionsTest, SetCurrencyEvaluatesTheAmountAndLeavesTheWalletAloneWhenItCannot) {
    LaunchAsDeveloper();
    struct Case {
        const char* amount;
        const char* money;
    };
    // The order matters: the second case leaves 1000000 in the wallet, and the three amounts after
    // it, which cannot be evaluated, must leave it there. Both Write and Run still return true for
    // those; only the wallet shows that nothing was set.
    for (const Case& test : {Case{"2^10", "1024"}, Case{"10^6", "1000000"}, Case{"", "1000000"}, Case{"2^^", "1000000"},
                             Case{"12 coins", "1000000"}}) {
        SCOPED_TRACE(test.amount);
        ASSERT_TRUE(Options().Write("Amount", test.amount));
        ASSERT_TRUE(Options().Run("SetCurrency"));
        EXPECT_EQ(Get("Money"), test.money);
    }
    // Another currency by its number.
    ASSERT_TRUE(Options().Write("TavelCurrencyType", "1"));
    ASSERT_TRUE(Options().Write("Amount", "40"));
    Options().Run("SetCurrency");
    EXPECT_EQ(Get("Energy"), "40");
    // Unlike the amount, which takes any text and is judged when the action runs, a currency
    // number out of range is refused at once and the earlier value stays.
    EXPECT_FALSE(Options().Write("TavelCurrencyType", "99"));
    EXPECT_EQ(Options().Read("TavelCurrencyType"), "1");
}

TEST_F(DebugOptionsTest, WeightsOutliveARestartAndReachTheNewProviderAtTheNextChange) {
    LaunchAsDeveloper();
    const std::string configured = *Options().Read("DressingWeight");
    EXPECT_EQ(configured, std::to_string(ProviderWeight(SlotMachineItem::Dressing)));
    ASSERT_TRUE(Options().Write("DressingWeight", "500"));
    EXPECT_EQ(ProviderWeight(SlotMachineItem::Dressing), 500);
    EXPECT_FALSE(Options().Write("DressingWeight", "lots"));
    EXPECT_EQ(Options().Read("DressingWeight"), "500");

    Play("restart \n until scene Main");
    // The restart brings a provider with the configured weights, while the options still hold 500.
    // The two differ until the next write.
    EXPECT_EQ(std::to_string(ProviderWeight(SlotMachineItem::Dressing)), configured);
    EXPECT_EQ(Options().Read("DressingWeight"), "500");
    // Writing one weight hands over all of them, so the dressing's 500 arrives along with the
    // jackpot's 0.
    ASSERT_TRUE(Options().Write("JackpotWeight", "0"));
    EXPECT_EQ(ProviderWeight(SlotMachineItem::Dressing), 500);
    EXPECT_EQ(ProviderWeight(SlotMachineItem::Jackpot), 0);

    // A new run of the program starts from the configuration again.
    Play("relaunch \n until scene Main");
    EXPECT_EQ(Options().Read("DressingWeight"), configured);
}

TEST_F(DebugOptionsTest, ARandomCardIsOneThatTheCollectionKnows) {
    LaunchAsDeveloper();
    // Draws may repeat a card, so the test asks only that some card of the known sets is owned,
    // not that twelve are.
    for (int draw = 0; draw < 12; ++draw) {
        Options().Run("GetRandomCard");
    }
    const auto& collection = GetManager<CardCollectionManager>();
    int owned = 0;
    for (const auto& set : collection.CardSets()) {
        for (const int card : set.cards) {
            owned += collection.IsCardCollected(card) ? 1 : 0;
        }
    }
    EXPECT_GT(owned, 0);
    EXPECT_EQ(Get("cards"), "some");
}

TEST_F(DebugOptionsTest, ActionsWhoseValuesOrManagersAreMissingChangeNothing) {
    LaunchAsDeveloper();
    ASSERT_TRUE(Options().Write("OfferTimerSeconds", "0"));
    Options().Run("ActivateFastTimers");
    ASSERT_TRUE(Options().Write("OfferTimerSeconds", "5"));
    ASSERT_TRUE(Options().Write("Amount", "many"));
    Options().Run("SetTournamentCurrency");
    EXPECT_FALSE(Options().Run("NoSuchAction"));
    EXPECT_FALSE(Options().Write("NoSuchOption", "1"));
    // Values that cannot be used and names that do not exist must be turned down without logging
    // an error.
    EXPECT_TRUE(session.TakeErrors().empty());
}

TEST_F(DebugOptionsTest, SkipLocationRaisesTheHighestLocationUpToTheLastOneOnly) {
    LaunchAsDeveloper();
    ASSERT_TRUE(Options().Run("SkipLocation"));
    EXPECT_EQ(Get("data MaxLocationIndex"), "1");

    // 14 is the last location's index, so the action runs, still returns true, and has nothing
    // left to raise.
    Play("set data MaxLocationIndex 14 \n relaunch \n until scene Main");
    ASSERT_TRUE(Options().Run("SkipLocation"));
    Play("wait 1");
    EXPECT_EQ(Get("data MaxLocationIndex"), "14");
}

TEST_F(DebugOptionsTest, TheSwitchesAndResetsWriteWhereTheGameReadsThem) {
    LaunchAsDeveloper();
    ASSERT_TRUE(Options().Write("IsCorrectAnswerVisible", "1"));
    EXPECT_EQ(Get("setting IsCorrectAnswerVisible"), "1");
    ASSERT_TRUE(Options().Write("IsCorrectAnswerVisible", "0"));
    EXPECT_EQ(Get("setting IsCorrectAnswerVisible"), "0");
    EXPECT_EQ(Options().Read("IsCorrectAnswerVisible"), "0");

    Play("set data GirlDiceProgressKey2 3 \n set data GirlDiceProgressKey5 1");
    ASSERT_TRUE(Options().Run("ResetGirlsProgresses"));
    EXPECT_EQ(Get("data GirlDiceProgressKey2"), "0");
    EXPECT_EQ(Get("data GirlDiceProgressKey5"), "0");
}

class DebugServerActionsTest : public DebugOptionsTest {
protected:
    /// Replaces the server's schedule with a strawberry tournament around the session's clock, and starts again.
    void ScheduleATournament() {
        // The actions take their values from these options, so all three are written first. The
        // results are not asserted, because a game without the developer switch goes through the
        // same steps and is judged by IsScheduled alone.
        Options().Write("Tournament", std::to_string(static_cast<int>(Tournament::StrawberryTournament)));
        Options().Write("StartAt", "2026-03-01 00:00:00");
        Options().Write("EndAt", "2026-03-09 00:00:00");
        // Clearing has to come before sending, or it would remove the new entry as well.
        Options().Run("ClearTournamentList");
        Options().Run("SendTournamentList");
        Play("wait 1 \n relaunch \n until scene Main \n wait 3");
    }

    static bool IsScheduled() {
        // Both dates must match exactly, so a strawberry tournament from another schedule does not
        // count, and having no list at all gives false.
        const auto entries = GetManager<TournamentManager>().GetTournaments(Tournament::StrawberryTournament);
        return entries && std::ranges::any_of(*entries, [](const ServerTournamentInfo& entry) {
                   return entry.start == DateTime(2026, 3, 1, 0, 0, 0) && entry.end == DateTime(2026, 3, 9, 0, 0, 0);
               });
    }
};

TEST_F(DebugServerActionsTest, OnlyADevelopersGameEditsTheServersSchedule) {
    Launch();
    // The same steps first run without the switch, which shows that the later success comes from
    // the switch and not from a schedule that already held the entry.
    ScheduleATournament();
    EXPECT_FALSE(IsScheduled());

    session.Options().launch.developer = true;
    Play("relaunch \n until scene Main");
    ScheduleATournament();
    EXPECT_TRUE(IsScheduled());
    // The schedule was cleared first, so what the week held before is gone.
    EXPECT_EQ(GetManager<TournamentManager>().GetTournaments(Tournament::ImperialTournament)->size(), 0U);
}

}  // namespace
}  // namespace hollyfen
