/*
 * Checks how the current location, the highest one reached and each girl's progress are kept in
 * storage and read back. The fixture's controller reacts to signals, while further controllers,
 * built over the same or another storage, only read. Records are shared objects, so a change made
 * in place must show up for every reader and survive a reload. The last tests cover the packs
 * offered on entering a location and the skins that a wardrobe picks.
 */
#include "game/common/SeasonalPacks.h"
#include "game/locations/LocationsController.h"
#include "game/shop/TempPacksManager.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using LocationsControllerTest = ProgressTest;

/// A seasonal pack of this test's own, which runs while the test says so.
bool seasonalPackRuns = false;
// The entry is global and outlives each test, so the flag that drives it must be set back to false
// by whoever raises it.
const SeasonalPacks::Entry seasonalPack([](SeasonalPacks::Shortfall /*shortfall*/) { return false; },
                                        [] { return seasonalPackRuns; });

// The first skin list of an item is its ordinary look and the second its special one. Only girl 2
// has a wardrobe, so girl 1 gets no clothes states.
const GirlClothesList Wardrobes{
    {{2, {{ClothesItemType::Shoes, {"flats"}, {"heels"}}, {ClothesItemType::Shirt, {"tee"}, {"silk", "bow"}}}}}};

TEST_F(LocationsControllerTest, ANewGameStoresOnlyTheFirstLocationsRecord) {
    const auto other = std::make_shared<DataStorage>();
    const LocationsController fresh(locations.Config(), Wardrobes, *other, false);

    EXPECT_EQ(fresh.PlayerLocationLevel(), 1);
    EXPECT_EQ(fresh.GetTotalProgress(), 0);
    // Comparing addresses proves that storage holds the controller's own record and not a copy,
    // which is why changes in place need no separate store.
    EXPECT_EQ(other->TryGetShared<LocationProgress>("Location_0").get(), &fresh.Progress());
    EXPECT_FALSE(other->Contains("CurrentLocationIndex") || other->Contains("MaxLocationIndex"));
    EXPECT_TRUE(fresh.Progress().FindGirl(1)->clothesStates.empty());
    EXPECT_EQ(fresh.Progress().FindGirl(2)->clothesStates.size(), 2U);

    CompleteLocations(1);
    EXPECT_EQ(fresh.MaxLocationIndex(), 0) << "a reader hears no signals";
}

TEST_F(LocationsControllerTest, ChangesInPlaceSurviveSwitchingAndTheSave) {
    int switches = 0;
    locations.locationSwitchedEvent.Add(owner, [&] { ++switches; });
    locations.Progress().FindGirl(2)->currentGiftId = 2;
    locations.Progress().FindGirl(3)->currentDialogId = 2;
    // Raises the highest index to 2, while only location 1 is then visited. That leaves location 2
    // without a record of its own.
    CompleteLocations(2);
    Signals::Fire(SwitchLocationSignal{1});
    Signals::Fire(SwitchLocationSignal{1});
    EXPECT_EQ(switches, 2);

    ReloadStorage();
    const LocationsController reloaded(locations.Config(), {}, storage, false);
    EXPECT_EQ(reloaded.CurrentLocationIndex(), 1);
    EXPECT_EQ(reloaded.Progress().progress.front().girlId, 4);
    // Gifts count from 0 and dialogs from 1: gift 2 gives 2 steps, dialog 2 gives one, together 3.
    EXPECT_EQ(reloaded.GetTotalProgressForLocation(0), 3);
    EXPECT_EQ(reloaded.GetCurrentGirlProgress(0, 1), 2);
    EXPECT_TRUE(reloaded.IsAnyGirlProgressForLocationBiggerThan(0, 1));
    // The comparison is strict: the best girl has exactly 2, which is bigger than 1 but not than
    // 2.
    EXPECT_FALSE(reloaded.IsAnyGirlProgressForLocationBiggerThan(0, 2));
    EXPECT_EQ(reloaded.GetCurrentGirlProgress(9, 0), 0);

    const auto records = reloaded.GetTotalLocationProgress();
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].Total(), 3);
    EXPECT_TRUE(records[2].progress.empty()) << "reached but not visited";
}

TEST_F(LocationsControllerTest, AnotherLocationsProgressFollowsItsRecordWhetherChangedInPlaceOrReplaced) {
    const LocationsController reader(locations.Config(), {}, storage, false);
    // Asked before location 1 has any record, so that a reader which remembered the absence would
    // fail at the end.
    EXPECT_EQ(reader.GetTotalProgressForLocation(1), 0);
    EXPECT_EQ(reader.GetTotalProgressForLocation(0), 0);

    locations.Progress().FindGirl(2)->currentGiftId = 2;
    EXPECT_EQ(reader.GetTotalProgressForLocation(0), 2) << "changed in place";

    auto replaced = std::make_shared<LocationProgress>(locations.Progress());
    replaced->FindGirl(3)->currentDialogId = 3;
    // A different object now stands under the same key. A reader holding on to the old one would
    // still answer 2 instead of 2+2=4.
    storage.PutData(LocationsProgress::LocationProgressKey(0), replaced);
    EXPECT_EQ(reader.GetTotalProgressForLocation(0), 4) << "replaced";

    CompleteLocations(1);
    Signals::Fire(SwitchLocationSignal{1});
    locations.Progress().progress.front().currentGiftId = 1;
    EXPECT_EQ(reader.GetTotalProgressForLocation(1), 1) << "stored since it was last asked for";
}

TEST_F(LocationsControllerTest, TheLevelStopsBeforeTheIndexAndTheIndexAtTheLastLocation) {
    const auto& increases = Listen<PlayerLevelIncrease>();
    CompleteLocations(12);
    EXPECT_EQ(locations.PlayerLocationLevel(), 13);
    CompleteLocations(2);
    // The level is one more than the index up to 14 and then stays, while the index goes on to 14,
    // the last of 15 locations.
    EXPECT_EQ(locations.PlayerLocationLevel(), 14);
    EXPECT_EQ(locations.MaxLocationIndex(), 14);
    EXPECT_FALSE(locations.IsLastLocationCompleted());

    // Completing the last location, once or again, opens nothing after it.
    CompleteLocations(2);
    EXPECT_EQ(locations.MaxLocationIndex(), 14);
    EXPECT_TRUE(locations.IsLastLocationCompleted());
    EXPECT_EQ(locations.CompletedLocationsCount(), 15);
    // Opening indexes 1 to 14 raises 14 signals; completing the last location adds none.
    EXPECT_EQ(increases.size(), 14U);
    EXPECT_EQ(increases.back().value, 14);
    EXPECT_EQ(storage.TryGetData<int>("MaxLocationIndex"), 14);

    ReloadStorage();
    const LocationsController reloaded(locations.Config(), {}, storage, false);
    EXPECT_EQ(reloaded.MaxLocationIndex(), 14);
    EXPECT_TRUE(reloaded.IsLastLocationCompleted());
}

TEST_F(LocationsControllerTest, ASaveThatWentPastTheLastLocationReadsAsAllCompleted) {
    const auto other = std::make_shared<DataStorage>();
    other->PutData("MaxLocationIndex", 15);
    other->PutData("CurrentLocationIndex", 14);
    const LocationsController old(locations.Config(), {}, *other, false);
    // An index of 15 is one past the end. It is brought back to 14 and taken to mean that the last
    // location is done.
    EXPECT_EQ(old.MaxLocationIndex(), 14);
    EXPECT_EQ(old.CurrentLocationIndex(), 14);
    EXPECT_TRUE(old.IsLastLocationCompleted());
    EXPECT_EQ(old.PlayerLocationLevel(), 14);
}

TEST_F(LocationsControllerTest, TheOpeningFilmAndTheNoticeOfEveryLocationOpenAreEachKeptAcrossASave) {
    EXPECT_TRUE(locations.TakeOpeningFilm());
    // Asking uses the film up, so a second call gets false, and so does one after the reload.
    EXPECT_FALSE(locations.TakeOpeningFilm());
    EXPECT_EQ(locations.AnnouncedAllOpen(), 0);
    locations.NoteAnnouncedAllOpen(14);
    ReloadStorage();
    EXPECT_FALSE(locations.TakeOpeningFilm());
    EXPECT_EQ(locations.AnnouncedAllOpen(), 14);
}

TEST_F(LocationsControllerTest, AnUnknownLocationHasNoGirls) {
    // With 15 locations, 15 is the first index that does not exist.
    Signals::Fire(SwitchLocationSignal{15});
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: Cannot get location \"15\""));
    EXPECT_TRUE(locations.Progress().progress.empty());
}

TEST_F(LocationsControllerTest, EnteringALocationOffersThePackOfTheOneBefore) {
    StubWindows({"AchievementPackWindow"});
    const auto& packs = ManagersHolder::Create<TempPacksManager>(
        ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour), nullptr);
    CompleteLocations(3);
    Signals::Fire(EnterNewLocationSignal{});
    // Three completions make index 3 the new location, and the pack offered is that of index 2.
    // The manager has to exist before the signal is fired.
    EXPECT_TRUE(packs.GetPackInfo("AchievementPack2"));
}

TEST_F(LocationsControllerTest, NoPackIsOfferedWhileASeasonalOneRuns) {
    StubWindows({"AchievementPackWindow"});
    const auto& packs = ManagersHolder::Create<TempPacksManager>(
        ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour), nullptr);
    CompleteLocations(3);
    seasonalPackRuns = true;
    Signals::Fire(EnterNewLocationSignal{});
    // Lowered before the expectation, so that the flag does not leak into other tests whatever the
    // result.
    seasonalPackRuns = false;
    EXPECT_FALSE(packs.IsAnyPackActive());
}

TEST(Wardrobe, OnlyAWonAndWornItemShowsItsSpecialSkins) {
    const ClothesItemsListConfig& wardrobe = *Wardrobes.Find(2);
    std::vector<GirlClothesItem> states{{ClothesItemType::Shirt, true, true}};
    wardrobe.AddMissingStates(states);
    // The shoes added by AddMissingStates are worn but not won, so they show plain flats. Skins
    // follow the order of the states, with the shirt first, not that of the wardrobe.
    states.back().isDressed = true;
    EXPECT_THAT(wardrobe.SkinsFor(states), ElementsAre("silk", "bow", "flats"));
}

}  // namespace
}  // namespace hollyfen
