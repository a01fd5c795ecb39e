/*
 * Checks plain rules without opening a window: marks reached by stages bought, which stage rewards
 * are paid, which clothes can still be won, and how photo messages are grouped into chats.
 */
#include "game/locations/GirlsInfoConfig.h"
#include "game/locations/dressing/ClothesToWin.h"
#include "game/locations/photos/ChatList.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using ChatListTest = ProgressTest;

TEST(GirlsInfoTest, CountsMarksAndTheStagesToTheNext) {
    const GirlsInfoConfig config{{3, 6, 9, 12}, {}, {}};
    // With marks at 3, 6, 9 and 12, a count of 7 has passed two and needs 9-7=2 more. At 12
    // nothing is left, so the distance is 0.
    for (const auto [bought, marks, toNext] : {std::array{0, 0, 3}, {6, 2, 3}, {7, 2, 2}, {12, 4, 0}}) {
        EXPECT_EQ(config.MarksReached(bought), marks);
        EXPECT_EQ(config.StagesToNextMark(bought), toNext);
    }
}

TEST(GirlsInfoTest, PaysOnlyCoinsAndEnergyWithAChestSwappedToTheEnd) {
    const LocationStageRewardsConfig config{
        {{2, {{"Chest", 1}, {"Dollars", 50}, {"Jewels", 4}, {"3", 7}}}, {3, {{"dollars", 9}}}}};
    // The chest changes places with the last entry, which puts Energy, written as "3", before
    // Dollars. Jewels are dropped, and the lower-case "dollars" of stage 3 is not recognised.
    EXPECT_THAT(StageRewardsToPay(config, 2),
                ElementsAre(StageReward{Meta::RewardType::Energy, 7}, StageReward{Meta::RewardType::Dollars, 50}));
    EXPECT_THAT(StageRewardsToPay(config, 3), IsEmpty());
    EXPECT_THAT(StageRewardsToPay(config, 4), IsEmpty());
}

TEST(ClothesToWinTest, OnlyThePanelsTypesCount) {
    const DressingPanelItemsListConfig panel{{{ClothesItemType::Shoes, "", ""}, {ClothesItemType::Shirt, "", ""}}};
    // The result is a position in the panel, not in the girl's states: Shirt is 0 there but 1
    // here.
    EXPECT_THAT(ClothesToWin(panel, {{ClothesItemType::Shirt, false}, {ClothesItemType::Shoes, true}}), ElementsAre(1));
    EXPECT_THAT(ClothesToWin(panel, {{ClothesItemType::Skirt, false}, {ClothesItemType::Shoes, true}}), IsEmpty());
}

TEST_F(ChatListTest, PinnedChatsComeFirstAndHiddenOrUnlistedPhotosNever) {
    for (const int id : {1201, 11, 1001, 21, 12, 1101, 9999}) {
        photos.AddMessage(id, false);
    }
    const auto chats = GetChatList(photos, locations.Config());
    const auto chat = [](int id) { return Field(&ChatContainer::chatId, id); };
    ASSERT_THAT(chats, ElementsAre(chat(102), chat(100), chat(1), chat(2)));
    EXPECT_EQ(chats[2].girlName, "Girls/Name_1");
    // Message 12 was added after 11 and comes first.
    EXPECT_EQ(chats[2].messages.front().messageId, 12);

    photos.ReadMessage(11);
    // The list was built before the reading, so the unread count is taken from the photo manager
    // when asked.
    EXPECT_EQ(chats[2].CountUnread(photos), 1);
}

}  // namespace
}  // namespace hollyfen
