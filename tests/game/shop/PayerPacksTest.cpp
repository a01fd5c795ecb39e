/*
 * Checks which pack PayerPacksController starts for a given history of videos and purchases, and
 * how long it then rests. The end of the rest is kept in DataStorage under CooldownTimeKey: tests
 * write it to end a rest early, and CooldownHours reads it back. Ledger and rest are put in place
 * first, then the controller is created, and a step of just over a second lets it act.
 */
#include "core/time/Clock.h"
#include "game/common/SeasonalPacks.h"
#include "game/common/ShopSignals.h"
#include "game/framework/DataStorage.h"
#include "game/shop/PayerPacksController.h"
#include "game/shop/TempPacksManager.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

/// A seasonal pack of this test's own, which runs while the test says so.
bool seasonalPackRuns = false;
// Lasts as long as the test program, so the flag has to be false again when a test ends, or no
// pack would start in later ones. The first function turns down every shortfall; the second
// reports the flag.
const SeasonalPacks::Entry seasonalPack([](SeasonalPacks::Shortfall /*shortfall*/) { return false; },
                                        [] { return seasonalPackRuns; });

class PayerPacksTest : public PlayerTest {
protected:
    // Each call creates the controller anew, which also serves as a restart of the game.
    PayerPacksController& Start() { return ManagersHolder::Create<PayerPacksController>(); }

    /// Hours from now to the end of the rest, to the nearest hour.
    static int CooldownHours() {
        const auto stored = GetManager<DataStorage>().TryGetData<DateTime>(PayerPacksController::CooldownTimeKey);
        // Rounding absorbs the time stepped since the rest was set: 48 h less 1.1 s still reads
        // 48, and a rest that ended 1.1 s ago reads 0. value() throws if no rest was ever stored.
        return static_cast<int>(std::lround((stored.value() - Clock::Now()).TotalHours()));
    }

    std::vector<std::string> RunningPacks() const {
        std::vector<std::string> ids;
        for (const TempPackInfo& pack : packs.GetActivePacksInfo()) {
            ids.push_back(pack.packId);
        }
        return ids;
    }

    /// A new ledger, as for another player.
    static PlayerMetaProgress& NewPlayer(int videos, const std::vector<std::string_view>& bought = {}) {
        auto& ledger = ManagersHolder::Create<PlayerMetaProgress>(nullptr);
        ledger.SetTotalVideoWatched(videos);
        // Purchases reach the ledger by signal, so it must exist before they are fired.
        for (const std::string_view product : bought) {
            Signals::Fire(InAppPurchasedSignal{.product = {.id = std::string(product)}});
        }
        return ledger;
    }

    TempPacksManager& packs = ManagersHolder::Create<TempPacksManager>(
        ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour), nullptr);
};

TEST_F(PayerPacksTest, WhatStartsFirstAndHowLongTheRestIs) {
    struct Case {
        int videos;
        std::vector<std::string_view> bought;
        std::vector<std::string> started;
        int cooldownHours;
    };
    // For players who have bought nothing, 39 videos start no pack, 40 start the first and 70 the
    // second. Buyers with no videos get a payer pack chosen by what they own, and the last case
    // owns too much for any. Where nothing starts, the rest stays at the moment it was set to,
    // which reads as 0 hours.
    const std::vector<Case> cases{
        {39, {}, {}, 0},
        {40, {}, {"NonPayerPack1"}, 48},
        {70, {}, {"NonPayerPack2"}, 72},
        {0, {"com.velkor.hollyfen.coins1"}, {"PayerPack1"}, 48},
        {0, {PayerPacksController::NonPayerPack1Id}, {"PayerPack2"}, 48},
        {0, {PayerPacksController::PayerPack1Id, PayerPacksController::NonPayerPack2Id}, {}, 0},
    };
    for (const Case& test : cases) {
        // The pack manager is shared by all cases, so the last case's pack must go first. Denying
        // a pack can set a new rest, which is why the rest is written only after this.
        packs.DenyAllPacks();
        NewPlayer(test.videos, test.bought);
        GetManager<DataStorage>().PutData(PayerPacksController::CooldownTimeKey, Clock::Now());
        Start();
        Step(1.1s);
        EXPECT_EQ(RunningPacks(), test.started) << test.videos << " videos";
        EXPECT_EQ(CooldownHours(), test.cooldownHours) << test.videos << " videos";
        Step(1.1s);
        EXPECT_EQ(RunningPacks(), test.started) << "a second pack while the first rests";
    }
}

TEST_F(PayerPacksTest, NoPackStartsWhileASeasonalOneRuns) {
    NewPlayer(0, {"com.velkor.hollyfen.coins1"});
    GetManager<DataStorage>().PutData(PayerPacksController::CooldownTimeKey, Clock::Now());
    seasonalPackRuns = true;
    Start();
    Step(1.1s);
    // Lowered before the check; the next step then shows that the pack was merely held back, not
    // lost.
    seasonalPackRuns = false;
    EXPECT_TRUE(RunningPacks().empty());
    Step(1.1s);
    EXPECT_EQ(RunningPacks(), std::vector<std::string>{"PayerPack1"}) << "once it has ended";
}

TEST_F(PayerPacksTest, APacksEndRestsByItsProduct) {
    struct Case {
        std::string_view packId;
        int cooldownHours;
    };
    Start();
    // Even a rest that would have lasted longer is cut to the pack's.
    for (const auto& [packId, cooldownHours] :
         {Case{"NonPayerPack2", 48}, Case{"PayerPack1", 24}, Case{"PayerPack2", 24}, Case{"NonPayerPack1", 24},
          Case{"AchievementPack0", 24}}) {
        // NonPayerPack2 goes first and leaves 48 h, so the 24 h after PayerPack1 prove that a
        // longer rest is cut, not kept.
        packs.ActivatePack(packId, false);
        packs.DenyPack(packId);
        EXPECT_EQ(CooldownHours(), cooldownHours) << packId;
    }
}

TEST_F(PayerPacksTest, TheFirstPurchaseAddsHalfADayAlsoAfterARestart) {
    Start();
    Buy("coins1");
    EXPECT_EQ(CooldownHours(), 12);

    // A new ledger makes the next purchase a first one again. With 5 h of rest left, the 12 h are
    // added to them: 17.
    NewPlayer(0);
    GetManager<DataStorage>().PutData(PayerPacksController::CooldownTimeKey, Clock::Now() + 5h);
    Start();
    Buy("coins1");
    EXPECT_EQ(CooldownHours(), 17);
    const DateTime end = GetManager<PayerPacksController>().CooldownTime();
    // A controller created afresh must take up the stored end and not add the half day a second
    // time.
    EXPECT_EQ(Start().CooldownTime(), end);
    EXPECT_TRUE(packs.GetActivePacksInfo().empty());
}

}  // namespace
}  // namespace hollyfen
