/*
 * Drives the prize wheel against stored player data and a scripted random source, so each spin's
 * outcome is known beforehand. A test sets coins and queues a roll, then the spin takes its price,
 * draws an item by weight, pays it and updates the lists kept under each teacher's number. Wallet,
 * storage and random source are shared through the fixture, so the spins within one test build on
 * each other. The later tests leave spinning aside and check the configuration: its weights, the
 * wheels it refuses and the wheels that ship.
 */
#include <set>

#include "core/records/Json.h"
#include "game/framework/config/ConfigManager.h"
#include "game/locations/PhotoManager.h"
#include "game/secretroom/teachersday/TeachersWheel.h"
#include "support/game/PlayerTest.h"
#include "support/game/ShippedConfig.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using enum TavelCurrencyType;

TeacherWheelItem Clothes(int id, int weight = 1) {
    return {.itemId = id,
            .itemType = TeacherWheelItemType::Clothes,
            .rewardMoney = 100,
            .rewardEnergy = 2,
            .weight = weight};
}

// The photo to unlock travels in itemSubType, apart from the item's own id: drawing item 11 gives
// the player photo 1101, while the list of collected rewards records 11.
TeacherWheelItem Photo(int id, int photo, int weight = 1) {
    return {.itemId = id,
            .itemType = TeacherWheelItemType::Photo,
            .itemSubType = photo,
            .rewardMoney = 300,
            .rewardEnergy = 4,
            .weight = weight};
}

class TeachersWheelTest : public PlayerTest {
protected:
    void Coins(int amount) { wallet.SetCurrency(TeachersDayCoins, amount); }
    // A key that was never written reads as an empty list, so a cleared list and a missing one
    // look the same to the tests.
    std::vector<int> Stored(const std::string& key) { return storage.TryGetData(key, std::vector<int>()); }

    /// Spins with the draws given, each within the wheel's total weight.
    WheelSpin SpinWith(int roll) {
        // One queued number serves one draw. The call to value() throws if the spin is refused, so
        // coins must cover the price beforehand.
        random.QueueInts({roll});
        return wheel.Spin(config).value();
    }

    TeachersWheel wheel;
    /// Two clothes and a photo, weights 2, 3 and 2.
    TeacherWheelConfig config{{Clothes(1, 2), Clothes(2, 3), Photo(11, 1101, 2)}};
};

// The price depends on the spins already made: four at 10, three at 15, then 20 from the eighth
// on, as far as the nine checked here.
TEST_F(TeachersWheelTest, TheFirstTeacherIsOneAndTheSpinsGrowDearer) {
    EXPECT_EQ(wheel.Teacher(), 1);
    std::vector<int> prices;
    for (int spins = 0; spins < 9; ++spins) {
        prices.push_back(TeachersWheel::PriceFor(spins));
    }
    EXPECT_THAT(prices, ElementsAre(10, 10, 10, 10, 15, 15, 15, 20, 20));

    // One coin short of the first price. A refused spin must leave both the balance and the spin
    // count as they were, or the player would pay for nothing or face a dearer next spin.
    Coins(9);
    EXPECT_EQ(wheel.Spin(config), std::nullopt);
    EXPECT_EQ(Balance(TeachersDayCoins), 9);
    EXPECT_EQ(storage.TryGetData<int>("TeachersDaySpins"), 0);
}

TEST_F(TeachersWheelTest, ASpinPaysEverythingBeforeTheWheelTurns) {
    Coins(100);
    // A roll of 0 goes to the first item, and each item covers the rolls up to its running sum.
    for (const auto& [roll, index] : {std::pair{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}}) {
        random.QueueInts({roll});
        EXPECT_EQ(config.Draw(), index) << roll;
    }

    const WheelSpin clothes = SpinWith(0);
    EXPECT_FALSE(clothes.alreadyWon);
    EXPECT_TRUE(clothes.putOn);
    EXPECT_EQ(Balance(TeachersDayCoins), 90);
    EXPECT_EQ(Balance(Crystals), 10);
    EXPECT_THAT(Stored("TeachersDayClothes_1"), ElementsAre(1));
    EXPECT_THAT(Stored("TeachersDayCollectedRewards_1"), ElementsAre(1));

    // Read after the first spin, so that the differences below are the repeat's pay alone. Roll 1
    // lands on item 1 again, which still pays its 100 money and 2 energy, and the crystals rise by
    // 10 as before.
    const BigInteger money = Balance(Money);
    const BigInteger energy = Balance(Energy);
    const WheelSpin repeat = SpinWith(1);
    EXPECT_TRUE(repeat.alreadyWon);
    EXPECT_FALSE(repeat.putOn);
    EXPECT_EQ(Balance(Money), money + 100);
    EXPECT_EQ(Balance(Energy), energy + 2);
    EXPECT_EQ(Balance(Crystals), 20);

    const WheelSpin photo = SpinWith(6);
    // Items 1 and 11 are won, but item 2 is not, so the teacher isn't finished yet.
    EXPECT_FALSE(photo.finished);
    EXPECT_TRUE(HasPhoto(1101));
    EXPECT_EQ(storage.TryGetData<int>("TeachersDaySpins"), 3);
}

TEST_F(TeachersWheelTest, ARepeatPutsBackWhatTheWeekTookOffAndCanFinishHer) {
    Coins(100);
    SpinWith(0);
    SpinWith(6);
    // Leaves item 1 among the collected rewards but no longer among the clothes worn, and puts on
    // item 2 without a win. The next spin of item 1 is therefore a repeat that still dresses her,
    // and with 1, 2 and photo 11 in place she is finished.
    storage.PutData("TeachersDayClothes_1", std::vector{2});
    const WheelSpin again = SpinWith(0);
    EXPECT_TRUE(again.alreadyWon);
    EXPECT_TRUE(again.putOn);
    EXPECT_TRUE(again.finished);
    EXPECT_EQ(wheel.Teacher(), 2);
    EXPECT_EQ(wheel.Price(), 10);
    // Item 2 was worn but never won, so finishing her doesn't depend on its being in this list.
    // The list also outlives her: it is emptied when the round ends, as the next test shows.
    EXPECT_THAT(Stored("TeachersDayCollectedRewards_1"), ElementsAre(1, 11));
}

TEST_F(TeachersWheelTest, FinishingTheThirdTeacherStartsTheRoundAgain) {
    Coins(100);
    // The wheel picks up the teacher and spin count from storage when it spins, so writing them
    // after the fixture is built is enough. Eight earlier spins make this one cost 20, which takes
    // 100 coins down to 80.
    storage.PutData("TeacherDayId", 2);
    storage.PutData("TeachersDaySpins", 8);
    storage.PutData("TeachersDayClothes_0", std::vector{1});
    storage.PutData("TeachersDayCollectedRewards_1", std::vector{1});
    storage.PutData("TeachersDayClothes_2", std::vector{1, 2});
    storage.PutData("TeachersDayCollectedRewards_2", std::vector{1, 2});
    // The photo is the last thing teacher 2 lacks. Teachers follow each other as 1, 2, 0, so
    // finishing 2 closes the round and empties the lists of all teachers, not just hers.
    const WheelSpin last = SpinWith(6);
    EXPECT_EQ(Balance(TeachersDayCoins), 80);
    EXPECT_TRUE(last.finished);
    EXPECT_EQ(wheel.Teacher(), 0);
    EXPECT_EQ(storage.TryGetData<int>("TeachersDaySpins"), 0);
    for (const char* key : {"TeachersDayClothes_0", "TeachersDayCollectedRewards_1", "TeachersDayClothes_2",
                            "TeachersDayCollectedRewards_2"}) {
        EXPECT_TRUE(Stored(key).empty()) << key;
    }
}

TEST_F(TeachersWheelTest, WonItemsDrawWithTheirOwnWeight) {
    // The weight of a collected item is replaced, not capped: items 1 and 11 go up from 2 to 3,
    // while item 2 isn't in the set and has 3 from the start.
    config.LowerWeights({1, 11}, TeachersWheelConfig::WeightForCollectedItems);
    EXPECT_EQ(config.wheelItems[0].weight, 3);
    EXPECT_EQ(config.wheelItems[1].weight, 3);
    EXPECT_EQ(config.wheelItems[2].weight, 3);
    TeacherWheelConfig nothing{{Clothes(1, 0), Clothes(2, 0)}};
    // With a total weight of 0 there is nothing to draw from, and the first index comes back
    // instead of a failure.
    EXPECT_EQ(nothing.Draw(), 0);
}

/// A wheel of four items, which the check may take or leave.
TeachersWheelConfig FourItemWheels() {
    TeachersWheelConfig wheels{.productId = "chest"};
    for (int teacher = 0; teacher < 3; ++teacher) {
        // The last item starts with weight 2, the least that the check leaves there. A case that
        // lowers it to 1 is mended, not refused.
        wheels.configs.push_back({{Clothes(1), Clothes(2), Photo(11, 1101), Photo(12, 1102, 2)}});
    }
    return wheels;
}

TEST_F(TeachersWheelTest, TheCheckRefusesWheelsThatCannotBeDrawnAsEqualSlices) {
    struct Case {
        const char* fault;
        std::function<void(TeachersWheelConfig&)> change;
        bool refused;
    };
    const Case cases[] = {
        {"as shipped", [](TeachersWheelConfig&) {}, false},
        {"two teachers", [](TeachersWheelConfig& wheels) { wheels.configs.pop_back(); }, true},
        {"no product", [](TeachersWheelConfig& wheels) { wheels.productId.clear(); }, true},
        {"7 slices",
         [](TeachersWheelConfig& wheels) {
             // Resizes the wheels of all teachers alike, so that they still match each other in
             // length.
             for (auto& wheel : wheels.configs) {
                 wheel.wheelItems.resize(7, Photo(20, 1103));
             }
         },
         true},
        {"uneven wheels", [](TeachersWheelConfig& wheels) { wheels.configs[1].wheelItems.pop_back(); }, true},
        {"an id twice", [](TeachersWheelConfig& wheels) { wheels.configs[2].wheelItems[1].itemId = 1; }, true},
        {"a last weight of 1", [](TeachersWheelConfig& wheels) { wheels.configs[0].wheelItems[3].weight = 1; }, false},
    };
    for (const Case& test : cases) {
        TeachersWheelConfig wheels = FourItemWheels();
        test.change(wheels);
        ConfigCheck check("TeachersWheelConfig");
        wheels.Check(check);
        EXPECT_EQ(check.Refused(), test.refused) << test.fault;
        // Check may change the wheels as well as judge them, so the last weight is read after it
        // and only from wheels that were accepted.
        if (!check.Refused()) {
            EXPECT_GE(wheels.configs[0].wheelItems.back().weight, 2) << test.fault;
        }
        TakeErrors();
    }
}

TEST_F(TeachersWheelTest, TheShippedWheelsGrantRealPhotos) {
    const auto wheels = ShippedConfig<TeachersWheelConfig>("TeachersWheelConfig");
    EXPECT_EQ(wheels.productId, "com.velkor.hollyfen.teacherschest");
    const auto& photos = GetManager<PhotoManager>();
    // Declared outside both loops, so a photo granted by two different teachers is caught as well
    // as one repeated on a single wheel.
    std::set<int> granted;
    for (const TeacherWheelConfig& teacher : wheels.configs) {
        EXPECT_GE(teacher.wheelItems.back().weight, 2);
        for (const TeacherWheelItem& item : teacher.wheelItems) {
            if (item.itemType == TeacherWheelItemType::Photo) {
                EXPECT_NE(photos.GetMsgConfig(item.itemSubType), nullptr) << item.itemSubType;
                EXPECT_TRUE(granted.insert(item.itemSubType).second) << item.itemSubType;
            }
        }
    }
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace hollyfen
