#include "game/collection/CollectionSignals.h"
#include "game/framework/windows/WindowsList.h"
#include "game/server/TimeProvider.h"
#include "game/server/saves/SaveSignals.h"
#include "game/shop/WeeklyOfferManager.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using testing::ElementsAre;
using Cards = std::vector<RewardCardInfo>;

using CardCollectionTest = ProgressTest;

TEST_F(CardCollectionTest, UnlocksForGoodAndAnnouncesItEveryTime) {
    const auto& saves = Listen<SaveGameSignal>();
    const auto& unlocks = Listen<CollectionUnlockedSignal>();
    UnlockCollection();
    UnlockCollection();
    EXPECT_EQ(saves.size(), 1U);
    EXPECT_EQ(unlocks.size(), 2U);
    EXPECT_TRUE(CardCollectionManager({}, Saved<CollectionSaveContainer>(collection)).AnySetUnlocked());
}

TEST_F(CardCollectionTest, DuplicatesBecomeStarsThoseOfOldSavesToo) {
    EXPECT_EQ(collection.AddCard(13), 0);
    EXPECT_EQ(collection.AddCard(13), 2);
    const auto save = Saved<CollectionSaveContainer>(collection);
    EXPECT_EQ(save->cards.at(13), 1);

    save->cards[15] = 3;
    CardCollectionManager reloaded(ShippedConfig<CollectionConfig>("collectionConfig"), save);
    EXPECT_EQ(Balance(DuplicateStars), 2 + 2 * 3);
    EXPECT_EQ(Saved<CollectionSaveContainer>(reloaded)->cards.at(15), 1);
    EXPECT_THAT(reloaded.GetSetData(*reloaded.GetSetData(1)).unlockedCards, ElementsAre(13, 15));
}

TEST_F(CardCollectionTest, PagingWrapsAroundTheOpenSets) {
    UnlockCollection();
    const int askedLevelAndShown[][3] = {{0, 0, 3}, {0, 1, 6}, {4, 0, 1}, {4, 1, 4}, {46, 14, 1}, {0, 15, 45}};
    for (const auto& [asked, level, shown] : askedLevelAndShown) {
        EXPECT_EQ(collection.GetUnlockedSet(asked, level).id, shown) << asked << " at level " << level;
    }
}

TEST_F(CardCollectionTest, APurchaseOtherThanTheStarterPackShowsItEarly) {
    ManagersHolder::Create<TimeProvider>();
    const auto showsWith = [&](std::vector<WeeklyOfferManager::OfferData> bought) {
        const auto save = std::make_shared<WeeklyOfferManager::SaveContainer>();
        save->collectedOffers = std::move(bought);
        ManagersHolder::Create<WeeklyOfferManager>(save);
        return collection.CanShowCollection();
    };
    EXPECT_FALSE(showsWith({}));
    EXPECT_FALSE(showsWith({{"starter_pack", 0}}));
    EXPECT_TRUE(showsWith({{"starter_pack", 0}, {"party", 0}}));
    photos.AddMessage(1101, true);
    EXPECT_TRUE(showsWith({}));
    EXPECT_FALSE(collection.AnySetUnlocked());
}

class ChestTest : public ProgressTest {
public:
    ChestTest() { StubWindows({WindowsList::ChestOpenWindow, WindowsList::EnergyRewardWindow}); }

    /// Leaves the set one card short, its first, and makes the next wooden chest hold that card twice.
    void PrepareToComplete(int setId) {
        UnlockCollection();
        const auto& cards = collection.GetSetData(setId)->cards;
        std::for_each(cards.begin() + 1, cards.end(), [&](int card) { collection.AddCard(card); });
        const int setRoll = setId * collection.GetSetData(setId)->dropWeight;
        random.QueueInts({setRoll, 0, setRoll, 0});
    }

    ChestRewardProvider& opener = chests.ChestRewardProvider();
    const int setEnergy = collection.GetUnlockReward(1)->front().Amount();
    int completions = 0;
};

TEST_F(ChestTest, GrantsAtOnceThenShowsTheChestThenPaysTheSet) {
    PrepareToComplete(3);
    const Action show = opener.OpenChest(1, 1, [&] { ++completions; }, true);
    EXPECT_TRUE(collection.IsCardCollected(31));
    EXPECT_FALSE(windows.IsOpenAnyWindow());

    show();
    const Cards cards = AwaitWindow(WindowsList::ChestOpenWindow).Get<Cards>(1);
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_TRUE(cards[0].isNewCard && cards[0].duplicateReward == 0);
    EXPECT_TRUE(!cards[1].isNewCard && cards[1].duplicateReward == 1);
    windows.Close(WindowsList::ChestOpenWindow);

    const WindowArgs set = AwaitWindow(WindowsList::EnergyRewardWindow);
    EXPECT_EQ(set.Get<int>(0), 3);
    EXPECT_EQ(Balance(Energy), 0);
    set.Get<Action>(2)();
    EXPECT_EQ(Balance(Energy), setEnergy);
    EXPECT_EQ(completions, 0);

    windows.Close(WindowsList::EnergyRewardWindow);
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(Energy), setEnergy);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
}

TEST_F(ChestTest, ASetsEnergySurvivesQuitting) {
    PrepareToComplete(1);
    opener.OpenChest(1, 1);
    ReloadStorage();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(Energy), setEnergy);
}

TEST_F(ChestTest, OverlappingOpeningsBothPay) {
    for (const int setId : {1, 2}) {
        PrepareToComplete(setId);
        opener.OpenChest(1, 1);
    }
    AwaitWindow(WindowsList::ChestOpenWindow);
    windows.Close(WindowsList::ChestOpenWindow);
    AwaitWindow(WindowsList::EnergyRewardWindow).Get<Action>(2)();
    windows.Close(WindowsList::EnergyRewardWindow);
    EXPECT_EQ(Balance(Energy), 2 * setEnergy);
}

TEST_F(ChestTest, DrawsOnlyFromTheOpenSets) {
    UnlockCollection();
    CompleteLocations(1);
    opener.OpenChest(3, 200, {}, true);
    for (const auto& set : collection.CardSets()) {
        EXPECT_EQ(collection.GetSetData(set).isSetComplete, set.id <= 6) << set.id;
    }
}

TEST_F(ChestTest, NothingToDrawStillRunsItsCourse) {
    const auto& opened = Listen<OpenChestsSignal>();
    opener.OpenChest(1, 0, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(opened.at(0).value, 0);

    opener.OpenChest(9, 1, {}, true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't find chest with id=9"));

    opener.OpenChest(1, 1);
    EXPECT_THAT(TakeErrors(), testing::Contains("Can't find set -1"));
    EXPECT_TRUE(AwaitWindow(WindowsList::ChestOpenWindow).Get<Cards>(1).empty());
    EXPECT_FALSE(collection.IsCardCollected(-1));
}

}  // namespace
}  // namespace hollyfen
