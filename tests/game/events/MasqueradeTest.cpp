/*
 * Tests the masquerade event through its manager, with no window open: the drop chances, the
 * costume pieces, the photos and payouts they bring, the paid chest and the event's schedule.
 * Start builds the manager from an optional save and the fixture's configuration, which a test
 * therefore changes beforehand. Chance is scripted by queued draws, taken in the order in which
 * the manager asks for them. The schedule tests add a server in memory, and there the event runs
 * when its window is open and enough spins have been made.
 */
#include "core/Errors.h"
#include "core/wire/ServerNames.h"
#include "game/common/EventSignals.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/competition/TournamentManager.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventsManager.h"
#include "support/game/PlayerTest.h"
#include "support/game/Rebuild.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

class MasqueradeTest : public PlayerTest {
protected:
    HalloweenManager& Start(const std::shared_ptr<HalloweenManager::SaveContainer>& save = nullptr) {
        return Rebuild<HalloweenManager>(save, config);
    }

    // Pieces 0 and 1 dress the first girl, 2 and 3 the second. The first two photos belong to one
    // girl each, the third to both being dressed. The chest's chance is looked up by the number of
    // pieces already collected: 100 with none, 0 with one.
    HalloweenEventConfig config{.clothes = {{}, {}, {}, {}},
                                .girls = {{{0, 1}}, {{2, 3}}},
                                .photoId = {1203, 1204, 1205},
                                .chestDropChance = {100, 0, 50, 50},
                                .productId = "com.velkor.hollyfen.masqueradechest"};
};

TEST_F(MasqueradeTest, TheRaidsChanceGrowsWithTheBet) {
    // A bet takes the chance of the highest step it reaches: 6 still counts as 5 and gives 20, 24
    // counts as 10 and gives 35, and 49 counts as 25 and gives 40.
    for (const auto& [bet, percent] :
         {std::pair{4, 10}, {5, 20}, {6, 20}, {7, 25}, {10, 35}, {24, 35}, {25, 40}, {49, 40}, {50, 50}}) {
        EXPECT_EQ(HalloweenManager::GetClothesDropChance(bet), percent) << bet;
    }
}

TEST_F(MasqueradeTest, CostumesFillInOrderAndPayOnlyForNewPhotos) {
    HalloweenManager& first = Start();
    first.AddCloth(0);
    first.AddCloth(2);
    // The draw picks a girl and yields her next piece. Each has her first one, so the choice is
    // between 1 and 3, and asking alone adds nothing to the collection.
    random.QueueInts({0, 1});
    EXPECT_EQ(first.GetPhotoIndex(), 1);
    EXPECT_EQ(first.GetPhotoIndex(), 3);
    first.AddCloth(1);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 100'000);
    // Piece 3 is the only one left, so this completes the second girl and with her the whole set.
    first.AddCloth(first.GetPhotoIndex());

    // Goes through a save and a new manager, so the checks below also prove that the pieces and
    // the unread result survive a restart.
    HalloweenManager& second = Start(Quit<HalloweenManager::SaveContainer>(first));
    EXPECT_TRUE(second.AllClothesCollected());
    EXPECT_FALSE(second.WillDropFromChest());
    // The last piece brought two photos at once, the second girl's and the shared one. Reading the
    // result uses it up, so the next call finds none.
    EXPECT_THAT(second.GetLastResult().value().photoIdx, ElementsAre(1, 2));
    EXPECT_FALSE(second.GetLastResult());
    EXPECT_TRUE(HasPhoto(1205));

    // Takes the collection back to one piece and dresses the first girl again. Her photo is
    // already owned, so the balance stays at what the earlier photos paid.
    second.SetCollectedCloth({0});
    second.AddCloth(1);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 200'000);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 200);
}

TEST_F(MasqueradeTest, ARaidGrantsThePieceThatTheDrawGivesAndShowsItsPicture) {
    config.clothes = {{"mask_a"}, {"gown_a"}, {"mask_b"}, {"gown_b"}};
    const HalloweenManager& masquerade = Start();
    EXPECT_EQ(GetManager<MasqueradeProgress>().CostumeDropChance(10), 35);
    // The choices are {0, 2}, {0, 3} and {1, 3}, so the draws 1, 0, 0 give pieces 2, 0 and 1. The
    // fourth grant has just piece 3 to give.
    random.QueueInts({1, 0, 0});
    auto& grants = GetManager<CostumeGrants>();
    EXPECT_EQ(grants.GrantCostumePiece(), "mask_b");
    EXPECT_EQ(grants.GrantCostumePiece(), "mask_a");
    EXPECT_EQ(grants.GrantCostumePiece(), "gown_a");
    EXPECT_THAT(masquerade.CollectedCloth(), ElementsAre(2, 0, 1));
    EXPECT_TRUE(HasPhoto(1203));
    EXPECT_FALSE(GetManager<MasqueradeProgress>().AllClothesCollected());
    EXPECT_EQ(grants.GrantCostumePiece(), "gown_b");
    EXPECT_TRUE(GetManager<MasqueradeProgress>().AllClothesCollected());
    // With every piece collected there is nothing to grant, and the call throws instead of
    // returning a name.
    EXPECT_THROW(grants.GrantCostumePiece(), Error);
}

TEST_F(MasqueradeTest, ThePaidChestNeedsNoWindow) {
    const HalloweenManager& masquerade = Start();
    const auto& chests = Listen<HalloweenChestOpenedSignal>();
    // The first chest draws coins, energy, the chance and the piece: 99 is below 100, so a piece
    // drops. The second needs three draws, as 0 is not below its chance of 0 and no piece is
    // picked.
    random.QueueInts({25'000, 15, 99, 1, 49'999, 59, 0});
    Buy("masqueradechest");
    Buy("masqueradechest");
    EXPECT_THAT(chests, ElementsAre(testing::FieldsAre(25'000, 15, 2), testing::FieldsAre(49'999, 59, std::nullopt)));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 74'999);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 74);
    EXPECT_THAT(masquerade.CollectedCloth(), ElementsAre(2));
}

TEST_F(MasqueradeTest, TheShippedChestCanDressBothGirls) {
    config = ShippedConfig<HalloweenEventConfig>("HalloweenConfig");
    const HalloweenManager& masquerade = Start();
    // The limit ends the loop even if the shipped chances could not complete the set; the photo
    // check then fails.
    for (int chest = 0; chest < 100 && !masquerade.AllClothesCollected(); ++chest) {
        Buy("masqueradechest");
    }
    EXPECT_TRUE(HasPhoto(config.photoId.at(2)));
}

class MasqueradeScheduleTest : public MasqueradeTest {
protected:
    // The server can be used here although it is declared further down, because members are built
    // before the constructor's body runs.
    MasqueradeScheduleTest() {
        ManagersHolder::Create<CandyTaleEventManager>(CandyTaleEventConfig{});
        ManagersHolder::Create<SlotEventsManager>(SlotEventConfigs{}).Init(nullptr);
        FinishTutorial();
        server.SkipTo(Tournament::Masquerade);
    }

    // A new tournament manager asks for the schedule afresh, and the three seconds leave time for
    // the answer. The server has to be connected and moved to the wanted event beforehand.
    void ReadSchedule() {
        Rebuild<TournamentManager>(TournamentConfig{});
        Advance(3s);
    }

    TestServer server{*this};
};

TEST_F(MasqueradeScheduleTest, RunsInItsWindowFrom120SpinsAndEachRunStartsUndressed) {
    server.Connect();
    HalloweenManager& masquerade = Start();
    ReadSchedule();
    // The window is already open, so the one missing spin is all that holds the event back.
    Spin(119);
    EXPECT_FALSE(masquerade.IsActive());
    Spin();
    EXPECT_TRUE(masquerade.IsActive());
    masquerade.AddCloth(0);

    clock.Advance(24h);
    EXPECT_TRUE(masquerade.IsActive());
    clock.Advance(24h);
    EXPECT_FALSE(masquerade.IsActive());
    // The end of a run leaves the pieces in place; it is the next run that clears them.
    EXPECT_THAT(masquerade.CollectedCloth(), ElementsAre(0));

    server.SkipTo(Tournament::Masquerade);
    ReadSchedule();
    // Active without further spins: the 120 already made count for the later run as well.
    EXPECT_TRUE(masquerade.IsActive());
    EXPECT_TRUE(masquerade.CollectedCloth().empty());
    EXPECT_FALSE(masquerade.GetLastResult());
}

TEST_F(MasqueradeScheduleTest, ItsTimerFollowsTheServerWhenTheDeviceDisagrees) {
    NakamaServer& connection = server.Connect();
    // Eleven hours behind UTC, the device does not see the event as running, even after the 120
    // spins.
    clock.SetUtcOffset(-11h);
    HalloweenManager& masquerade = Start();
    ReadSchedule();
    Spin(120);
    EXPECT_FALSE(masquerade.IsActive());

    // Once the server's time is known it decides, and the event becomes active without a new
    // schedule or another spin.
    connection.Communication()->SendRequest(ServerCommand::Time, NullDTO{});
    Advance(1s);
    EXPECT_TRUE(masquerade.IsActive());
    EXPECT_NEAR(masquerade.GetTimeRemaining().TotalHours(), 47, 0.1);
}

TEST_F(MasqueradeTest, NeverRunsWithoutItsConfiguration) {
    // Built directly, since Start hands over the fixture's configuration. Without one, each query
    // has to give a quiet answer and not fail.
    HalloweenManager masquerade(nullptr, std::nullopt);
    EXPECT_FALSE(masquerade.IsActive());
    EXPECT_FALSE(masquerade.WillDropFromChest());
    EXPECT_EQ(masquerade.GetProgress(), 0);
}

}  // namespace
}  // namespace hollyfen
