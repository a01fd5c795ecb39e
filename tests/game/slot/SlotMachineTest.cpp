/*
 * Spins the slot machine in a launched game with fixed lines and small reward tables, and checks
 * the balances, signals and locks that each feature leaves behind. Assets are replaced before the
 * launch that reads them; the script then queues lines with next-spin, and Spin waits for the
 * reels to land. Features go on after that through overlays and windows, which the tests tap,
 * close or interrupt with a relaunch. The last test runs auto-spin for 2000 spins and compares the
 * wallet with what the screen announced.
 */
#include <regex>

#include "SlotGameTest.h"
#include "game/common/CollectionSignals.h"
#include "game/common/ISpinProvider.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/Reel.h"
#include "game/common/ui/SpinButton.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/UIWindow.h"
#include "game/slot/ui/bets/BetButton.h"
#include "game/slot/ui/machine/SlotMachine.h"

namespace hollyfen {
namespace {

using enum SlotMachineItem;

/// Stands in for the dressing selection, and continues at once.
class InstantDressing final : public UIWindow {
    void Init(IWindowManager& /*windows*/, const WindowArgs& args) override {
        // Calls the continuation in the third argument with one less than the second. At a bet of
        // 3 a dressing thus gives back 2 energy.
        args.Get<std::function<void(int)>>(2)(args.Get<int>(1) - 1);
        Close();
    }
};

// Registration lets the replaced template name the class as an element.
HOLLYFEN_COMPONENT(InstantDressing);

/// Stands in for the masquerade's window, which hands auto-spin back.
class InstantMasquerade final : public UIWindow {
    void Init(IWindowManager& /*windows*/, const WindowArgs& args) override {
        args.Get<Action>(0)();
        Close();
    }
};

HOLLYFEN_COMPONENT(InstantMasquerade);

class SlotMachineTest : public SlotGameTest {
public:
    SlotMachineTest() {
        ReplaceAsset("templates/Prefabs/UI/Windows/DressingSelectionWindow.xml", "<InstantDressing/>");
        // At a bet of 1, one Money symbol pays 100, two pay 400 together and three pay
        // 2,000,000,000, so a bet of 3 on the triple passes 32 bits.
        ReplaceAsset("configs/SlotRewards.json", R"({"slotRewards": [
            {"itemType": "Money", "formula": "100", "multipliers": {"2": "400", "3": "2000000000"}},
            {"itemType": "Wallet", "formula": "30"}, {"itemType": "Energy", "formula": "3"},
            {"itemType": "Jackpot", "formula": "5000"}]})");
        ReplaceAsset("configs/CandyTaleEventConfig.json",
                     R"({"eventItemRewards": [1, 3, 10], "maxEventItems": 9999999, "photoId": 1201})");
    }

    /// An event whose milestones cost so many points each, and pay 700 coins, 9 energy or a chest, and from then
    /// on 2 jewels.
    void LaunchWithEvent(int points, std::string_view second = "Energy") {
        const auto stage = [points](std::string_view type, int amount) {
            return fmt::format(
                R"({{"rewards": [{{"rewardType": "{}", "chance": 9, "eventPoints": "{}", "rewardAmount": "{}",
                    "additionalRewardType": 1}}]}})",
                type, points, amount);
        };
        ReplaceAsset(
            "configs/SlotEventConfigs.json",
            fmt::format(
                R"({{"eventConfigs": [{{"eventId": "candy_tale", "windowId": "CandyTaleWindow"}}], "rewardStages": [{}, {}, {}]}})",
                stage("Money", 700), stage(second, second == "Chest" ? 1 : 9), stage("Jewelry", 2)));
        Launch();
        // Jewels are drawn only once the secret room has opened, in the third session; its tour is not these tests'.
        Play("set data tEvent_SecretRoomRework true \n relaunch \n relaunch");
        // Fires the signal alone, without turning the reels, until the manager allows its window.
        // The loop has no limit of its own.
        while (!GetManager<SlotEventsManager>().CanShowWindow()) {
            Signals::Fire<SpinStartedSignal>();
        }
        GetManager<SlotEventsManager>().SetWasWindowShown(true);
        // The first settled spin once the event may show brings the tutorial's word on it and the event's window.
        Play("wait 0.1");
        Signals::Fire<SpinRewardCollectedSignal>();
        Play("until tappable closeHint \n tap closeHint \n until open CandyTaleWindow \n close CandyTaleWindow");
    }

    /// Every prize is a wooden chest in so many cases of a hundred, and otherwise 250 coins.
    void RigRaid(std::string_view chestChance) {
        // Equal minimum and maximum formulas fix the base at 1000, and 25 percent of it makes each
        // prize 250 coins before the bet.
        ReplaceAsset("configs/RaidRewardConfig.json",
                     fmt::format(R"({{"minRewardFormula": "1000", "maxRewardFormula": "1000",
            "chestRewardChanceFormula": "{}", "emptyRewardChanceFormula": "0", "moneyRewardAmountPercent": 25,
            "diamondChestChance": "0", "goldChestChance": "0"}})",
                                 chestChance));
    }

    void DismissChest() { Play("until open ChestOpenWindow \n wait 6 \n tap ChestOpenWindow/continue"); }

    // Returns when the reels are idle, which may be before the feature's overlay or window has
    // finished. Tests that need the whole feature to end call ExpectNothingLocked afterwards.
    void Spin(std::string_view line) {
        Play(fmt::format("next-spin {} \n tap SpinButton", line));
        session.Until("the reels to land", [] { return Find<SlotMachine>().CurrentState() == SlotMachineState::Idle; });
    }

    // Waits for the game to settle and then checks each lock by itself, since a feature that
    // forgot to release one would leave the player unable to spin or change the bet.
    void ExpectNothingLocked() {
        Play("until idle");
        EXPECT_FALSE(Find<SpinButton>().IsBlocked());
        EXPECT_FALSE(Find<SpinButton>().IsSpinBlocked());
        EXPECT_FALSE(Find<BetButton>().blocker);
    }

    static SlotLine PayLine() {
        SlotLine line;
        for (const Reel* reel : Stage::Current().Root().GetComponentsInChildren<Reel>(true)) {
            line.push_back(reel->PayLineSymbol());
        }
        return line;
    }

    /// The number in a text, without its marks and markup.
    BigInteger NumberIn(std::string_view node) {
        // The tag alternative must come first: for "<size=20>5,000" it removes the whole tag and
        // leaves 5000, while the other one alone would keep the 20.
        static const std::regex notDigits("<[^>]*>|[^0-9]");
        return BigInteger::Parse(std::regex_replace(Get(fmt::format("text {}", node)), notDigits, ""));
    }

    /// Taps whatever waits for the player, and gives the coins that it announced.
    BigInteger CollectWhatIsOffered() {
        for (const std::string overlay : {"jackpotOverlay", "coinOverlay"}) {
            if (Get("visible " + overlay) == "1") {
                Play("wait 4");
                BigInteger coins = NumberIn(overlay + "/amount");
                Play(fmt::format("tap {0}/dim \n until hidden {0}", overlay));
                return coins;
            }
        }
        if (Get("visible RaidLocation") == "0") {
            return 0;
        }
        Play(
            "until tappable spot1 \n wait 2 \n tap spot1 \n wait 3 \n tap spot2 \n wait 3 \n tap spot3 \n until "
            "tappable raidWin/ok");
        BigInteger coins = NumberIn("raidWin/total");
        Play("tap raidWin/ok \n until hidden RaidLocation");
        return coins;
    }
};

TEST_F(SlotMachineTest, CoinSymbolsAddUpAndABetMultipliesThemPast32Bits) {
    Launch();
    // Seven energy pays for exactly three spins, one at a bet of 1 and two at a bet of 3.
    Play("set Money 0 \n set Energy 7");
    Spin("Money Wallet Raid");
    EXPECT_EQ(Get("Money"), "130");

    Play("tap BetButton \n tap BetButton");
    // Two coin symbols pay 400 × 3 = 1200, which brings 130 to 1330. The triple then adds
    // 6,000,000,000.
    Spin("Money Money Dressing");
    EXPECT_EQ(Get("Money"), "1330");
    Spin("Money Money Money");
    Play("expect Money = 6000001330 \n expect Energy = 0 \n expect text winDisplay = 6,000,000,000");
}

TEST_F(SlotMachineTest, AQuitWhileTheReelsTurnKeepsTheCoinsTheSpinHasWon) {
    Launch();
    Play("set Money 0 \n set Energy 7 \n next-spin Money Wallet Raid \n tap SpinButton \n wait 0.3");
    // Makes sure that the quit really falls in mid-spin; otherwise the test would prove nothing
    // about interrupted reels.
    ASSERT_EQ(Find<SlotMachine>().CurrentState(), SlotMachineState::Spinning);
    Play("relaunch \n expect Money = 130 \n expect Energy = 6");

    // This time the quit comes after the landing, so the same 130 must not be paid again on
    // restart.
    Spin("Money Wallet Raid");
    Play("relaunch \n expect Money = 260 \n expect Energy = 5");
}

TEST_F(SlotMachineTest, AJackpotWaitsForAnOpenHintButEnergyDoesNot) {
    Launch();
    Signals::Fire<HintOpened>();
    Spin("Energy Energy Energy");
    // The game starts with 25 energy: one goes on the spin and the triple returns 3, even with the
    // hint open.
    Play("until closed SlotFlyAnimationEnergy \n expect Energy = 27");

    Spin("Jackpot Jackpot Jackpot");
    Play("wait 2 \n expect visible jackpotOverlay = 0");
    Signals::Fire<HintClicked>();
    // The first tap leaves the balance at 60000; the 5000 coins come with the second.
    Play("wait 3 \n tap jackpotOverlay/dim \n wait 1 \n expect Money = 60000 \n tap jackpotOverlay/dim");
    ExpectNothingLocked();
    EXPECT_EQ(Get("Money"), "65000");
}

TEST_F(SlotMachineTest, ASecondEnergyTripleWaitsForTheFirstOnesWindow) {
    // The delay on the last item keeps the first window open long enough for the second triple to
    // land behind it.
    ReplaceAsset(
        "templates/Prefabs/UI/Windows/SlotFlyAnimationEnergy.xml",
        R"(<Use template="Slot/FlyWindow" icon="items/energy" target="energy_fly_target" lastItemDelay="4"/>)");
    Launch();
    Spin("Energy Energy Energy");
    Spin("Energy Energy Energy");
    // Both triples count: 25 - 1 + 3 - 1 + 3 = 29.
    Play("wait 15 \n expect Energy = 29");
    ExpectNothingLocked();
}

TEST_F(SlotMachineTest, FeaturesOfferTournamentPointsAndHandAutoSpinBack) {
    Launch();
    const auto& points = Listen<AddTournamentItemsSignal>();
    const auto& spins = Listen<SpinCompletedSignal>();
    // No tournament is current, as when it ends while the reels turn.
    Play(
        "tap BetButton \n tap BetButton \n next-spin Tournament Tournament Tournament \n"
        "next-spin Dressing Dressing Dressing \n next-spin Raid Jackpot Energy \n hold SpinButton 1.2");
    session.Until("the third spin", [&] { return spins.size() == 3; });
    EXPECT_THAT(points, testing::ElementsAre(testing::FieldsAre(15, false), testing::FieldsAre(6, false)));
    // Four spins are paid for at a bet of 3, because auto-spin has begun the fourth when the third
    // completes. The dressing gave 2 back.
    EXPECT_EQ(Purse().GetCurrency(TavelCurrencyType::Energy), 25 - 4 * 3 + 2);
}

TEST_F(SlotMachineTest, AHackAttackRaidWithNobodyToRobPaysCoins) {
    ReplaceAsset(
        "server/rota.json",
        R"({"weekMinutes": 10080, "weekdayEvents": [{"kinds": ["HackAttack"], "startHour": 0, "hours": 48}]})");
    session.Options().launch.server = "local";
    Launch();
    // The condition fires a start signal each time it is checked, until the hack attack has its
    // id.
    session.Until("the hack attack", [] {
        Signals::Fire<SpinStartedSignal>();
        return GetManager<HackAttackManager>().HasId();
    });
    // Going offline leaves the raid without an opponent, so the raid line must land as three Money
    // symbols and pay as such.
    Play("set Money 0 \n online off \n next-spin Raid Raid Raid");
    Find<SlotMachine>().StartRotation();
    Play("wait 3 \n expect Money = 2000000000");
    EXPECT_EQ(PayLine(), SlotLine(3, Money));
}

TEST_F(SlotMachineTest, MilestonesArePaidInTurnAndSurviveQuitting) {
    LaunchWithEvent(10);
    // Subscribing after the launch leaves out the signal that LaunchWithEvent fires itself.
    const auto& collected = Listen<SpinRewardCollectedSignal>();
    Play("set Money 0");
    Spin("Money Event Raid");
    ExpectNothingLocked();
    Play("wait 1 \n expect text eventBar = 1 / 10");
    EXPECT_EQ(collected.size(), 2U);

    Play("tap BetButton \n tap BetButton");
    // Three event symbols give 10 items at a bet of 3, so 1 + 30 = 31 points reach three
    // milestones of 10 and leave 1.
    Spin("Event Event Event");
    Play("until visible coinOverlay \n wait 2 \n tap coinOverlay/dim \n until visible jewelryOverlay \n wait 1");
    // Coins are at 100 + 700 and energy at 25 - 1 - 3 + 9, while the jewels are still owed.
    // Quitting now must deliver them on the next start.
    Play("expect Money = 800 \n expect Energy = 30 \n expect Jewelry = 0");
    EXPECT_EQ(collected.size(), 2U);
    EXPECT_TRUE(Find<SpinButton>().IsBlocked());

    Play("relaunch \n expect Money = 800 \n expect Energy = 30 \n expect Jewelry = 2 \n expect EventItems = 1");
}

TEST_F(SlotMachineTest, AChestMilestoneOpensOnceAndHandsTheMachineBack) {
    LaunchWithEvent(10, "Chest");
    Play("unlock-collection");
    const auto& opened = Listen<OpenChestsSignal>();
    Play("tap BetButton");
    // At a bet of 2 the triple gives 20 points, just enough for the coin milestone and then the
    // chest.
    Spin("Event Event Event");
    Play("until visible coinOverlay \n wait 2 \n tap coinOverlay/dim");
    DismissChest();
    ExpectNothingLocked();
    EXPECT_EQ(opened.size(), 1U);
    // An entry left in the ledger would be paid again at the next start, so it must be empty once
    // the chest has opened.
    EXPECT_THAT(GetManager<DataStorage>().GetOrAddShared<OwedRewards::Ledger>(OwedRewards::StorageKey)->entries,
                testing::IsEmpty());
}

TEST_F(SlotMachineTest, EachChestOfARaidOpensOnceAndTheInterfaceStaysAway) {
    RigRaid("100");
    Launch();
    const auto& opened = Listen<OpenChestsSignal>();
    Play("unlock-collection \n set Money 0");
    Spin("Raid Raid Raid");
    Play("until tappable spot1 \n wait 2");
    for (const char* spot : {"spot1", "spot2", "spot3"}) {
        Play(fmt::format("tap {} \n until tappable RaidChestRewardWindow/open \n wait 1", spot));
        // Escape arrives right after the tap that opens the chest, and must neither lose the chest
        // nor open it twice.
        Play("tap RaidChestRewardWindow/open \n key Escape");
        DismissChest();
        // The raid is still running between chests, so the menu button must stay hidden although
        // no window is open.
        session.Until("the chest to close", [] { return !GetManager<IWindowManager>().IsOpenAnyWindow(); });
        EXPECT_EQ(Get("visible menuButton"), "0");
    }
    Play("until tappable raidWin/ok \n tap raidWin/ok \n until tappable menuButton \n expect Money = 0");
    ExpectNothingLocked();
    EXPECT_EQ(opened.size(), 3U);
}

TEST_F(SlotMachineTest, AMasqueradeRaidGrantsItsPieceAndResumesAutoSpinThroughItsWindow) {
    RigRaid("0");
    ReplaceAsset("templates/Prefabs/UI/Windows/HalloweenEventWindow.xml", "<InstantMasquerade/>");
    Launch();
    const auto& spins = Listen<SpinStartedSignal>();
    Play("set Money 0 \n tap BetButton \n next-spin Halloween Halloween Halloween \n next-spin Raid Jackpot Energy");
    Play("hold SpinButton 1.2 \n until tappable spot1 \n wait 2");
    for (const char* spot : {"spot1", "spot2", "spot3"}) {
        Play(fmt::format("tap {} \n wait 1.5", spot));
        // Which spot holds the costume piece is not fixed, so the window is looked for after each
        // one.
        if (Get("visible RaidHalloweenRewardWindow") != "0") {
            Play("tap RaidHalloweenRewardWindow/collect \n until closed RaidHalloweenRewardWindow");
        }
    }
    // Two prizes of 250 at a bet of 2 make 1000; the third spot gave the piece.
    Play("until tappable raidWin/ok \n expect Money = 1000 \n tap raidWin/ok");
    EXPECT_EQ(spins.size(), 1U);
    EXPECT_EQ(GetManager<HalloweenManager>().CollectedCloth().size(), 1U);
    session.Until("the next spin", [&] { return spins.size() == 2; });
}

TEST_F(SlotMachineTest, ARaidThatCannotBeRolledGivesTheReelsBack) {
    RigRaid("1/0");
    Launch();
    Play("set Money 0");
    Spin("Raid Raid Raid");
    Play("wait 4 \n until tappable SpinButton \n until tappable menuButton \n expect Money = 0");
    ExpectNothingLocked();
    // The formula is refused as the configuration is read, by its file and field, and the raid is left off.
    EXPECT_THAT(session.TakeErrors(),
                testing::Contains(testing::HasSubstr("RaidRewardConfig.json: chestRewardChanceFormula \"1/0\"")));
}

TEST_F(SlotMachineTest, TheQuizEndsAutoSpinAndIsCollectedWhenItsWindowCloses) {
    // A bare window stays open until the script closes it, which makes the moment before the
    // hand-back observable.
    ReplaceAsset("templates/Prefabs/UI/Windows/TrueFalseWindow.xml", "<UIWindow/>");
    Launch();
    const auto& collected = Listen<SpinRewardCollectedSignal>();
    Play("next-spin TrueOrFalse TrueOrFalse TrueOrFalse \n hold SpinButton 1.2 \n until open TrueFalseWindow");
    EXPECT_FALSE(Find<SpinButton>().AutoSpin());
    EXPECT_THAT(collected, testing::IsEmpty());
    Play("close TrueFalseWindow");
    ExpectNothingLocked();
    EXPECT_EQ(collected.size(), 1U);
}

TEST_F(SlotMachineTest, OnlyTheMainMachinesSpinButtonIsPublished) {
    Launch();
    const SpinButton* main = &Find<SpinButton>();
    ASSERT_EQ(ManagersHolder::TryGetManager<SpinButton>(), main);
    // Another machine's button, which goes when its window does.
    Play(R"(show <Use template="Slot/SpinButton"/> \n wait 0.1)");
    EXPECT_EQ(ManagersHolder::TryGetManager<SpinButton>(), main);
    Play("show <Node/> \n wait 0.1");
    EXPECT_EQ(ManagersHolder::TryGetManager<SpinButton>(), main);
}

TEST_F(SlotMachineTest, TwoThousandAutoSpinsPayWhatTheyAnnounce) {
    constexpr int Spins = 2000;
    constexpr int Bet = 2;
    constexpr int StartEnergy = 10'000;
    LaunchWithEvent(250);
    GetManager<ISpinProvider>().SetWeights(
        {{{Money, 8}, {Wallet, 4}, {Energy, 4}, {Dressing, 3}, {Raid, 3}, {Jackpot, 2}, {Event, 2}}, 35, 39});
    Play(fmt::format("set Money 0 \n set Energy {} \n until open SuperBetIsOnWindow \n until closed SuperBetIsOnWindow",
                     StartEnergy));

    BigInteger coins;
    // The 9 is the event's second milestone, paid once; later milestones give jewels and leave
    // energy alone.
    int energy = StartEnergy + 9;
    int spins = 0;
    Signals::Subscribe<SpinCompletedSignal>(owner, [&](const SpinCompletedSignal& spin) {
        ASSERT_EQ(PayLine(), spin.result);
        // The display is read only for lines with a coin symbol, since others win nothing there.
        if (std::ranges::count(spin.result, Money) + std::ranges::count(spin.result, Wallet) > 0) {
            coins += NumberIn("winDisplay");
        }
        // Per spin at a bet of 2, an energy triple nets +4, a dressing triple -1 and any other
        // line -2.
        energy += (spin.result == SlotLine(3, Energy) ? 3 * Bet : 0) +
                  (spin.result == SlotLine(3, Dressing) ? Bet - 1 : 0) - Bet;
        // Stops auto-spin from within the completion signal, before another spin can start and
        // upset the exact count.
        if (++spins == Spins) {
            Signals::Fire<StopAutoSpinSignal>();
        }
    });

    Play("tap BetButton \n hold SpinButton 1.2");
    for (int spinsBefore = -1; spins < Spins || !session.IsIdle();) {
        // Each round must complete at least one more spin than the last; starting from -1 lets the
        // first check pass with none done.
        ASSERT_GT(spins, std::exchange(spinsBefore, spins)) << "Auto-spin is stuck";
        for (int second = 0; second < 20; ++second) {
            Play("wait 1");
            // Milestone coins and jackpots come through the overlays and raid prizes through the
            // raid's total, so these and the win display together must equal the wallet.
            coins += CollectWhatIsOffered();
        }
    }
    ExpectNothingLocked();
    EXPECT_EQ(spins, Spins);
    EXPECT_EQ(Purse().GetCurrency(TavelCurrencyType::Money), coins);
    EXPECT_EQ(Purse().GetCurrency(TavelCurrencyType::Energy), energy);
}

}  // namespace
}  // namespace hollyfen
