/*
 * Checks how cards are collected and saved, how duplicates turn into stars, how a chest pays its
 * cards and the sets they complete, and that the shipped configs agree with one another. The
 * collection tests call the manager directly and read the outcome from saves, signals and
 * balances. The chest tests open a chest, step through the windows it raises, and call
 * OwedRewards::PayLeftovers to see what is still due. The last test needs no game state: it
 * gathers ids from the shipped configs and checks them against the card sets and chests.
 */
#include <set>

#include "core/text/Strings.h"
#include "game/collection/ChestConfig.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/vip/VipClubConfig.h"
#include "game/common/CollectionSignals.h"
#include "game/common/InappShopConfig.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/SaveSignals.h"
#include "game/competition/TournamentConfig.h"
#include "game/events/SlotEventConfigs.h"
#include "game/minigames/true_false/TrueFalseConfig.h"
#include "game/server/TimeProvider.h"
#include "game/shop/PartyForThreeConfig.h"
#include "game/shop/TempPack.h"
#include "game/shop/TempPackReward.h"
#include "game/shop/WeeklyOfferManager.h"
#include "support/game/ProgressTest.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using testing::ElementsAre;
using testing::Field;
using Cards = std::vector<RewardCardInfo>;

using CardCollectionTest = ProgressTest;

TEST_F(CardCollectionTest, UnlocksForGoodAndAnnouncesItEveryTime) {
    // Both listeners are attached before the first call, so they hear both unlocks: the repeat
    // announces again but has nothing new to save, hence one save and two signals.
    const auto& saves = Listen<SaveGameSignal>();
    const auto& unlocks = Listen<CollectionUnlockedSignal>();
    UnlockCollection();
    UnlockCollection();
    EXPECT_EQ(saves.size(), 1U);
    EXPECT_EQ(unlocks.size(), 2U);
    // The second manager gets an empty config, so what it knows of the unlock comes from the save
    // alone.
    EXPECT_TRUE(CardCollectionManager({}, Saved<CollectionSaveContainer>(collection)).AnySetUnlocked());
}

TEST_F(CardCollectionTest, DuplicatesBecomeStarsThoseOfOldSavesToo) {
    // AddCard returns the stars paid for the copy: 0 for the first card 13, 2 for the second. The
    // save goes on counting a single copy.
    EXPECT_EQ(collection.AddCard(13), 0);
    EXPECT_EQ(collection.AddCard(13), 2);
    const auto save = Saved<CollectionSaveContainer>(collection);
    EXPECT_EQ(save->cards.at(13), 1);

    // Three copies in a save stand for the old way of keeping duplicates. Loading cuts them to one
    // and pays for the surplus, which takes the balance from 2 to 8.
    save->cards[15] = 3;
    CardCollectionManager reloaded(ShippedConfig<CollectionConfig>("collectionConfig"), save);
    EXPECT_EQ(Balance(DuplicateStars), 2 + 2 * 3);
    EXPECT_EQ(Saved<CollectionSaveContainer>(reloaded)->cards.at(15), 1);
    EXPECT_THAT(reloaded.GetSetData(*reloaded.GetSetData(1)).unlockedCards, ElementsAre(13, 15));
}

TEST_F(CardCollectionTest, PagingWrapsAroundTheOpenSets) {
    UnlockCollection();
    // Each row holds the set asked for, the level and the id expected. Level 0 has three sets
    // open, level 1 six, and level 14 all 45, so level 15 adds none. Asking for 0 wraps back to
    // the last open set, and asking for one past the last wraps to set 1: 4 gives set 1 at level
    // 0, but set 4 at level 1.
    const int askedLevelAndShown[][3] = {{0, 0, 3}, {0, 1, 6}, {4, 0, 1}, {4, 1, 4}, {46, 14, 1}, {0, 15, 45}};
    for (const auto& [asked, level, shown] : askedLevelAndShown) {
        EXPECT_EQ(collection.GetUnlockedSet(asked, level).id, shown) << asked << " at level " << level;
    }
}

TEST_F(CardCollectionTest, APurchaseOtherThanTheStarterPackShowsItEarly) {
    ManagersHolder::Create<TimeProvider>();
    // Rebuilds the offer manager from a save holding just these purchases, so that nothing bought
    // in one check carries over to the next.
    const auto showsWith = [&](std::vector<WeeklyOfferManager::OfferData> bought) {
        const auto save = std::make_shared<WeeklyOfferManager::SaveContainer>();
        save->collectedOffers = std::move(bought);
        Rebuild<WeeklyOfferManager>(save);
        return collection.CanShowCollection();
    };
    EXPECT_FALSE(showsWith({}));
    EXPECT_FALSE(showsWith({{"starter_pack", 0}}));
    EXPECT_TRUE(showsWith({{"starter_pack", 0}, {"party", 0}}));
    // With no purchases left, message 1101 alone lets the collection be shown. The last check
    // keeps two questions apart: the collection can be shown while no set is unlocked yet.
    photos.AddMessage(1101, true);
    EXPECT_TRUE(showsWith({}));
    EXPECT_FALSE(collection.AnySetUnlocked());
}

// Fixture for chest openings. The chest and set reward windows are stubbed, so a test reads their
// arguments through AwaitWindow and closes them itself.
class ChestTest : public ProgressTest {
public:
    ChestTest() { StubWindows({WindowsList::ChestOpenWindow, WindowsList::EnergyRewardWindow}); }

    /// Leaves the set one card short, its first, and makes the next wooden chest hold that card twice.
    void PrepareToComplete(int setId) {
        UnlockCollection();
        const auto& cards = collection.GetSetData(setId)->cards;
        std::for_each(cards.begin() + 1, cards.end(), [&](int card) { collection.AddCard(card); });
        // The roll is the total of the drop weights up to and including this set, which holds
        // while the sets before it weigh the same: with a weight of 10, set 3 is reached at 30.
        // Each card takes two rolls, one for the set and one for the card in it, where 0 is the
        // first. Four rolls thus make two copies of the same card.
        const int setRoll = setId * collection.GetSetData(setId)->dropWeight;
        random.QueueInts({setRoll, 0, setRoll, 0});
    }

    ChestRewardProvider& opener = chests.ChestRewardProvider();
    // Read from set 1, but the tests expect it for sets 2 and 3 as well, so these sets have to pay
    // the same energy.
    const int setEnergy = collection.GetUnlockReward(1)->front().Amount();
    int completions = 0;
};

TEST_F(ChestTest, GrantsAtOnceThenShowsTheChestThenPaysTheSet) {
    PrepareToComplete(3);
    // With true as the last argument the cards are credited at once and the windows wait for the
    // returned action: card 31 is already collected while no window is open.
    const Action show = opener.OpenChest(1, 1, [&] { ++completions; }, true);
    EXPECT_TRUE(collection.IsCardCollected(31));
    EXPECT_FALSE(windows.IsOpenAnyWindow());

    show();
    const Cards cards = AwaitWindow(WindowsList::ChestOpenWindow).Get<Cards>(1);
    ASSERT_EQ(cards.size(), 2U);
    // Both copies come from the same opening, so the first is new and pays no stars, and the
    // second is a duplicate worth 1.
    EXPECT_TRUE(cards[0].isNewCard && cards[0].duplicateReward == 0);
    EXPECT_TRUE(!cards[1].isNewCard && cards[1].duplicateReward == 1);
    windows.Close(WindowsList::ChestOpenWindow);

    const WindowArgs set = AwaitWindow(WindowsList::EnergyRewardWindow);
    // Argument 0 is the completed set's id and argument 2 the action that pays it. The energy
    // arrives when that action runs, not when the window opens, and the completion callback has
    // still not been called by then.
    EXPECT_EQ(set.Get<int>(0), 3);
    EXPECT_EQ(Balance(Energy), 0);
    set.Get<Action>(2)();
    EXPECT_EQ(Balance(Energy), setEnergy);
    EXPECT_EQ(completions, 0);

    windows.Close(WindowsList::EnergyRewardWindow);
    // The window's action has settled the set's debt, so paying leftovers must add nothing to the
    // balance.
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(Energy), setEnergy);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
}

TEST_F(ChestTest, ASetsEnergySurvivesQuitting) {
    PrepareToComplete(1);
    // No window is stepped through here. Storage is reloaded right after the opening, so the
    // energy can come only from the debt that OpenChest left in it.
    opener.OpenChest(1, 1);
    ReloadStorage();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(Energy), setEnergy);
}

TEST_F(ChestTest, OverlappingOpeningsBothPay) {
    // The second chest is opened while the first one's windows are still to come. Only one energy
    // window is accepted below, yet the balance must hold the energy of both sets, so the other
    // set has to be paid without its window being accepted.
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
    // Opening 200 chests draws enough cards to fill the open sets. One finished location means
    // level 1, so sets 1 to 6 must be complete and no later one.
    opener.OpenChest(3, 200, {}, true);
    for (const auto& set : collection.CardSets()) {
        EXPECT_EQ(collection.GetSetData(set).isSetComplete, set.id <= 6) << set.id;
    }
}

TEST_F(ChestTest, NothingToDrawStillRunsItsCourse) {
    const auto& opened = Listen<OpenChestsSignal>();
    // Zero chests is a valid request: the callback has run by the time OpenChest returns, and the
    // signal carries 0.
    opener.OpenChest(1, 0, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(opened.at(0).value, 0);

    opener.OpenChest(9, 1, {}, true);
    EXPECT_THAT(TakeErrors(), ElementsAre("[ChestRewardManager] chestConfig.json: chestData has no chest of id 9"));

    // Nothing is unlocked in this test, so there is no set to draw from and the lookup is made
    // with -1. The chest window must still open, with an empty card list, and no card -1 may end
    // up in the collection.
    opener.OpenChest(1, 1);
    EXPECT_THAT(TakeErrors(), testing::Contains("Can't find set -1"));
    EXPECT_TRUE(AwaitWindow(WindowsList::ChestOpenWindow).Get<Cards>(1).empty());
    EXPECT_FALSE(collection.IsCardCollected(-1));
}

/// The card game and the dice look a set up by the girl's id, and every feature that pays a chest names it by id.
TEST(ShippedCollectionTest, ThereIsASetForEveryGirlAndEveryPaidChestExists) {
    const auto config = ShippedConfig<CollectionConfig>("collectionConfig");
    int girls = 0;
    for (const auto& location : ShippedConfig<LocationsGirlsConfig>("LocationsGirls").locations) {
        for (const GirlView& girl : location.girls) {
            ++girls;
            // Ids count from 1 and double as positions, so a girl's set sits at id - 1. The bound
            // is asserted first because the next line indexes with it.
            ASSERT_LE(girl.id, std::ssize(config.cardSets));
            const auto& set = config.cardSets[static_cast<std::size_t>(girl.id - 1)];
            EXPECT_EQ(set.id, girl.id);
            // Three girls share a room: ids 1 to 3 belong to room 0, 4 to 6 to room 1.
            EXPECT_EQ(set.roomId, (girl.id - 1) / 3) << "set " << set.id;
        }
    }
    // As long as the girls' ids are distinct, equal counts rule out a set that belongs to no girl.
    EXPECT_EQ(std::ssize(config.cardSets), girls);

    std::set<int> cards;
    for (const auto& set : config.cardSets) {
        EXPECT_GE(set.cards.size(), 6U) << "set " << set.id << " leaves slots of its view empty";
        // The checks below read index 0, so an empty list has to end the test here.
        ASSERT_FALSE(set.collectionRewards.empty());
        EXPECT_EQ(set.collectionRewards[0].type, Meta::RewardType::Energy) << "set " << set.id;
        EXPECT_GT(set.collectionRewards[0].Amount(), 0);
        for (const int card : set.cards) {
            // One std::set spans all the card sets, so a failed insert means the card was met
            // before, in another set or earlier in this one.
            EXPECT_TRUE(cards.insert(card).second) << "card " << card << " is in two sets";
            const auto data = std::ranges::find(config.cardData, card, &CollectionConfig::CardData::id);
            // A card without data gives end(), which the next check would dereference, so this one
            // must stop the test.
            ASSERT_NE(data, config.cardData.end()) << "card " << card;
            EXPECT_THAT(data->localId, testing::AllOf(testing::Ge(1), testing::Le(5))) << "card " << card;
        }
    }
    EXPECT_EQ(config.cardSets[0].conditionName, "SetFirstRoomUnlockCondition")
        << "the first set opens with the collection";

    // Pairs a payer's name, used in the failure message, with a chest id. The loops below fill the
    // list from seven configs, and the check at the end goes over them together.
    std::vector<std::pair<std::string, int>> chests;
    for (const auto& [girl, quiz] : ShippedConfig<TrueFalseConfig>("TrueFalseConfig").girlsConfigs) {
        for (const RewardStep& step : quiz.rewardSteps) {
            for (const Reward& reward : step.rewards) {
                // For a chest, the quiz's amount is the chest's id, not a count.
                if (reward.type == RewardType::Chest) {
                    chests.emplace_back("quiz", reward.amount);
                }
            }
        }
    }
    for (const TournamentItem& row : ShippedConfig<TournamentConfig>("TournamentConfig").items) {
        for (const RewardItem& reward : row.rewards) {
            // An id of 0 marks a tournament reward without a chest.
            if (reward.chestId != 0) {
                chests.emplace_back(EnumName(row.type), reward.chestId);
            }
        }
    }
    for (const auto& stage : ShippedConfig<SlotEventConfigs>("SlotEventConfigs").rewardStages) {
        for (const SlotEventRewardConfig& reward : stage.rewards) {
            // For a chest, additionalRewardType holds its id, here and in the VIP levels below.
            if (reward.rewardType == SlotEventRewardType::Chest) {
                chests.emplace_back("slot event", reward.additionalRewardType);
            }
        }
    }
    for (const VipClubLevelConfig& level : ShippedConfig<VipClubConfig>("VipClubConfig").levelConfigs) {
        for (const VipClubLevelReward& reward : level.levelRewards) {
            if (reward.rewardType == VipClubLevelRewardType::Chest) {
                chests.emplace_back("VIP level", reward.additionalRewardType);
            }
        }
    }
    for (const TempPackConfig& pack : ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour).packs) {
        for (const auto& reward : pack.rewards) {
            // The cast gives null for the pack's other kinds of reward, which are passed over.
            if (const auto* chest = dynamic_cast<const TempPackChestReward*>(reward.get())) {
                chests.emplace_back(pack.packId, chest->chestId);
            }
        }
    }
    for (const ChestShopItemConfig& item : ShippedConfig<InappShopConfig>(InappShopConfig::ConfigName).chests) {
        chests.emplace_back("shop", item.chestId);
    }
    for (const auto& step : ShippedConfig<PartyForThreeConfig>(PartyForThreeConfig::ConfigName).items) {
        // The party's steps keep the id as text. Text that does not parse becomes 0, which the
        // range check below rejects.
        chests.emplace_back("party step", TryParseInt(step.chestReward).value_or(0));
    }
    const auto shipped = ShippedConfig<ChestConfig>("chestConfig").chestData;
    // The list must be exactly chests 1, 2 and 3. That is what lets the loop below test a range
    // instead of looking each id up, so a fourth chest means changing both.
    ASSERT_THAT(shipped, ElementsAre(Field(&ChestConfig::ChestReward::id, 1), Field(&ChestConfig::ChestReward::id, 2),
                                     Field(&ChestConfig::ChestReward::id, 3)));
    for (const auto& [payer, chest] : chests) {
        EXPECT_THAT(chest, testing::AllOf(testing::Ge(1), testing::Le(3))) << payer;
    }
}

}  // namespace
}  // namespace hollyfen
