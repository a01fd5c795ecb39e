/*
 * Plays the reward overlays in a launched game and checks when each one credits its reward and
 * when it reports its end. Start passes two callbacks that append a letter to the shared string,
 * 'r' for a credit and 'D' for the end, so the order of events can be read from it. Finish waits
 * for the final 'D'; tests that need exact timing step through the script with short waits
 * instead.
 */
#include "SlotGameTest.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/common/ui/SlotRewardsAnimation.h"
#include "game/slot/ui/counters/JackpotProgressBar.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;

class OverlayTest : public SlotGameTest {
public:
    OverlayTest() { Launch(); }

    static SlotOverlays& Overlays() { return GetManager<SlotOverlays>(); }

    /// Callbacks that write down when they run.
    Action Note(char mark) {
        return [this, mark] { calls += mark; };
    }
    void Start(SlotAnimation& overlay, SlotAnimation::Parameters parameters) {
        // Clearing comes first because an overlay may call back before StartAnimation returns, and
        // because an old 'D' would make Finish return at once.
        calls.clear();
        overlay.StartAnimation(Note('D'), Note('r'), std::move(parameters));
    }
    void Finish() {
        session.Until("the overlay's end", [this] { return calls.ends_with('D'); });
    }

    std::string calls;
};

TEST_F(OverlayTest, CoinsAreCreditedHalfASecondAfterTheFirstTapThatCounts) {
    Start(*Overlays().coins, {5'000'000'000});
    // The tap at 0.6 seconds comes too early to count, so nothing is credited three seconds later.
    // The amount is too large for 32 bits.
    Play("wait 0.6 \n tap coinOverlay/dim \n wait 3 \n expect text coinOverlay/amount = +5000000000");
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(GetManager<SlotAnimationManager>().AnyAnimationActive());

    Play("tap coinOverlay/dim \n wait 0.3 \n tap coinOverlay/dim");
    EXPECT_EQ(calls, "");
    // This is half a second after the first counted tap; a second tap that restarted the delay
    // would leave the string empty here.
    Play("wait 0.2");
    EXPECT_EQ(calls, "r");
    Finish();
    EXPECT_EQ(calls, "rD");
    EXPECT_FALSE(GetManager<SlotAnimationManager>().AnyAnimationActive());
}

TEST_F(OverlayTest, ACoinOverlayThatCannotBeSeenPaysAtOnce) {
    Overlays().SetActive(false);
    Start(*Overlays().coins, {10});
    EXPECT_EQ(calls, "rD");
}

TEST_F(OverlayTest, AFlyWindowWithoutATargetStillPaysAndCloses) {
    SlotRewardsAnimation::Fly(
        owner, WindowsList::SlotFlyAnimationEnergy,
        {.amount = 5, .callback = Note('r'), .flyCompleteCallback = Note('D'), .flyTag = "nowhere"});
    Play("until closed SlotFlyAnimationEnergy");
    EXPECT_EQ(calls, "rD");
}

TEST_F(OverlayTest, EnergyIsCreditedExactlyWhateverElseChangesMeanwhile) {
    for (const int reward : {0, 1, 10, 25}) {
        Play("set Energy 2");
        Start(*Overlays().energy, {reward});
        Play("until tappable energyOverlay/collect \n tap energyOverlay/collect \n wait 0.9");
        // Raises the balance while the reward is still under way. The end must be 2 + 5 + reward,
        // so an overlay that wrote back a total remembered from its start would fail.
        Purse().Increase(Energy, 5);
        Finish();
        EXPECT_EQ(Purse().GetCurrency(Energy), 7 + reward);
        EXPECT_EQ(calls, "D");
    }
}

TEST_F(OverlayTest, ADisplayOnlyRewardIsHeldBackFromTheCounterAndNeverPaidAgain) {
    // The reward is already in the purse, 25 + 12 = 37, yet the counter must stay at 25 until the
    // overlay delivers it.
    Purse().Increase(Energy, 12);
    Start(*Overlays().energy, {.amount = 12, .displayOnly = true});
    Play("wait 3 \n expect text counters/number = 25 \n tap energyOverlay/collect");
    Finish();
    Play("wait 0.5 \n expect text counters/number = 37 \n expect Energy = 37");
}

TEST_F(OverlayTest, JewelryKeysAndGoldArriveOneByOneAndThenTheRest) {
    Start(*Overlays().jewelry, {12});
    Finish();
    // Twelve jewels give eleven reward calls and then the end, and the wallet stays empty, as Note
    // credits nothing. The keys below reach the wallet with a single call.
    EXPECT_EQ(calls, std::string(11, 'r') + 'D');
    EXPECT_EQ(Get("Jewelry"), "0");

    Start(*Overlays().keys, {13});
    Finish();
    EXPECT_EQ(calls, "rD");
    EXPECT_EQ(Get("Keys"), "13");

    Play(
        R"(show <Use template="Slot/Overlay" name="gold" type="SlotJackpotAnimation" goldBar="#icon" flyTarget="#icon" )"
        R"(goldTarget="#icon" flight="#flight"><Node id="icon"/><Use id="flight" template="Slot/Flight"/></Use>)");
    for (const auto [gold, total] : {std::pair{0, 0}, {14, 14}}) {
        Start(*Stage::Current().Root().GetComponentsInChildren<SlotAnimation>(true).back(), {gold});
        Finish();
        EXPECT_EQ(Purse().GetCurrency(Gold), total);
    }
}

TEST_F(OverlayTest, TheGoldBarPaysEachFullBarOnceEvenAcrossARestart) {
    // Read before the gold is spent, so that both payments are compared with the same amount.
    const BigInteger reward = Find<JackpotProgressBar>().Reward();
    Play("set Money 0 \n set Gold 23");
    Signals::Fire<JackpotRewardSignal>();
    Play("wait 5 \n tap jackpotOverlay/dim \n wait 1");
    EXPECT_EQ(Purse().GetCurrency(Money), reward);

    // Of 23 gold, two bars are paid and 3 remain. The first relaunch settles the second bar, and
    // the second must not pay it again.
    Play("relaunch \n relaunch \n expect Gold = 3 \n expect text goldBar = 3 / 10");
    EXPECT_EQ(Purse().GetCurrency(Money), reward * 2);
}

TEST_F(OverlayTest, ALaterChangeEndsALongerCount) {
    Start(*Overlays().coins, {});
    Overlays().coins->StartAnimation({}, [] { Purse().Increase(Money, 9'000'000'000); }, {});
    Play("wait 2 \n tap coinOverlay/dim \n wait 4.5 \n tap coinOverlay/dim \n wait 0.7");
    // Takes off the 60,000 coins that the wallet began with, so the counter must settle on exactly
    // the 9,000,000,000 added above.
    Purse().Decrease(Money, 60'000);
    Play("wait 0.6");
    EXPECT_EQ(Get("text coinOverlay/counter"), "9 000 000 000 ");

    // A dressing's pay-back, and at once the next spin of auto-spin.
    Play("set Energy 30 \n wait 1");
    Purse().Increase(Energy, 5);
    Play("wait 0.1");
    // The counter is still moving from the increase when this arrives; it must end on 30 + 5 - 1 =
    // 34.
    Purse().Decrease(Energy, 1);
    Play("wait 0.5 \n expect text counters/number = 34");
}

}  // namespace
}  // namespace hollyfen
