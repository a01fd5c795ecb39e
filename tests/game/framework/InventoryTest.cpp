/*
 * Drives items, bags, equipment and the item database directly, with no scene or saved state. One
 * factory makes the items, and the tests then read results back as return values, text or log
 * lines. Refusals in the bag arrive as log messages rather than errors, while the database throws
 * for a bad index and reports a missing ID through its return value.
 */
#include "game/framework/inventory/Bag.h"
#include "game/framework/inventory/Equipment.h"
#include "game/framework/inventory/ItemDatabase.h"
#include "support/core/CoreTest.h"

namespace hollyfen {
namespace {

using InventoryTest = CoreTest;

// T picks the concrete class, but the caller gets a BaseItem pointer, so a test that needs the
// real class has to cast it back.
template <class T = BaseItem>
std::shared_ptr<BaseItem> Item(int id, const char* name = "Item", int cost = 0, ERareType rarity = ERareType::Poor) {
    auto item = BaseItem::GetInstance<T>();
    item->databaseID = id;
    item->itemName = name;
    item->cost = cost;
    item->rareType = rarity;
    return item;
}

TEST_F(InventoryTest, AStackTakesItsOwnKindWhileThereIsRoom) {
    const auto stack = Item(1);
    stack->SetMaxCountItemInStack(1);
    stack->SetCurrentCountItemInStack(0);
    auto other = Item(2);
    auto second = Item(1);
    auto third = Item(1);
    EXPECT_FALSE(stack->TryStack(other));
    EXPECT_TRUE(stack->TryStack(second));
    EXPECT_FALSE(stack->TryStack(third));
    // A successful TryStack empties the caller's pointer, which is why the candidates are not
    // const.
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(stack->CurrentCountItemInStack(), 2);
}

TEST_F(InventoryTest, ABagRefusesItselfFilledBagsDuplicatesAndTooMuch) {
    const auto bag = std::make_shared<Bag>(2, ERareType::Rare, 5, "Satchel", "Small", true);
    const auto filled = std::make_shared<Bag>();
    filled->PutItem(Item(9));
    // Five distinct objects are offered, and the bag itself. The bag and the filled bag are
    // refused, the first Item(1) goes in, its equal is a duplicate, Item(2) fills the two places
    // and Item(3) finds no room.
    for (const std::shared_ptr<BaseItem>& item :
         std::vector<std::shared_ptr<BaseItem>>{bag, filled, Item(1), Item(1), Item(2), Item(3)}) {
        bag->PutItem(item);
    }
    EXPECT_EQ(bag->CountItemInBag(), 2);
    EXPECT_TRUE(Logged("Can not be put in a bag this item!"));
    EXPECT_TRUE(Logged("This Container has that Item!"));
    EXPECT_TRUE(Logged("_items.Count 2  bagSize 2"));
}

TEST_F(InventoryTest, EquipmentAddsUpStatsAndWearsOut) {
    Armor armor;
    armor.canBySold = false;
    EXPECT_EQ(armor.ToString(), "Armor    Type Poor \nUnknown  Poor  Armor\nCant sold this item");
    EXPECT_EQ(armor.stats.ToString(), "Stat list is empty.");
    armor.stats.AddStat(StatsType::Strength, 2);
    armor.stats.AddStat(StatsType::Spirit, 1);
    // ChangeStatValue adds to the stat instead of overwriting it: 2 + 3 = 5.
    armor.stats.ChangeStatValue(StatsType::Strength, 3);
    armor.stats.RemoveStat(StatsType::Spirit);
    EXPECT_EQ(armor.stats.ToString(), "Strength = 5\n");

    // Durability starts at 10 of 10, so losing 2 leaves 8, or 80 percent. Adding 5 gives 13 and
    // raises the maximum with it, and taking 20 stops at 0.
    armor.durability.Decrement(2);
    EXPECT_EQ(armor.durability.PercentValue(), 80);
    armor.durability.Increment(5);
    EXPECT_EQ(armor.durability, IntProgressValue(13, 13));
    EXPECT_EQ(armor.durability.Decrement(20), 0);
}

TEST_F(InventoryTest, TheDatabaseSearchesSortsAndCopies) {
    ItemDatabase database;
    for (const auto& item : {Item<Weapon>(10, "sword", 50, ERareType::Epic), Item(21, "Shield", 5), Item(3, "Debt", -1),
                             Item(10, "Twin")}) {
        database.Add(item);
    }
    const auto found = [&](const SearchPattern& pattern) {
        std::vector<int> ids;
        std::ranges::transform(database.GetAllItem(pattern), std::back_inserter(ids), &BaseItem::databaseID);
        return ids;
    };
    // The default pattern leaves out the negative cost of Debt. Twin is absent from this and later
    // results because ID 10 was already taken.
    EXPECT_EQ(found({}), (std::vector{10, 21}));
    // An ID matches by its digits: 1 occurs in 10 and 21 but not in 3, although the lowered
    // minimum would admit Debt.
    EXPECT_EQ(found({.id = 1, .minCost = -9}), (std::vector{10, 21}));
    EXPECT_EQ(found({.name = "SWO"}), (std::vector{10}));
    EXPECT_EQ(found({.rareType = ERareType::Poor, .minCost = -1, .maxCost = 5}), (std::vector{21, 3}));

    database.SortAlphabeticallyAtoZ();
    EXPECT_EQ(found({.minCost = -9}), (std::vector{3, 21, 10}));
    // GetItem takes a position, not an ID. Three items end at position 2, so 3 throws even though
    // an item has that ID.
    EXPECT_THROW(database.GetItem(3), ArgumentError);
    std::shared_ptr<BaseItem> found10;
    ASSERT_TRUE(database.HasItem(10, found10));
    const auto copy = std::dynamic_pointer_cast<Weapon>(found10);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, database.GetItem(2));
    copy->cost = 7;
    EXPECT_EQ(database.GetItem(2)->cost, 50) << "A copy is a new item";
    EXPECT_FALSE(database.HasItem(4, found10));
    EXPECT_EQ(found10, nullptr);
}

}  // namespace
}  // namespace hollyfen
