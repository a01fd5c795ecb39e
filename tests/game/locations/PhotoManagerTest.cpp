/*
 * Checks how photo messages are granted, kept and restored. Gifts arrive as fired signals and
 * other photos through direct calls; both end in one message list that is read back newest first.
 * A second manager built from the first one's saved container shows what survives a new start.
 */
#include "game/locations/PhotoManager.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using PhotoManagerTest = ProgressTest;

std::vector<int> ReceivedIds(const PhotoManager& photos) {
    std::vector<int> ids;
    for (const auto& message : photos.Messages()) {
        ids.push_back(message.messageId);
    }
    return ids;
}

TEST_F(PhotoManagerTest, GrantsEachPhotoOnceNewestFirst) {
    const auto& updates = Listen<PhotoCollectionUpdatedSignal>();
    Signals::Fire(GiftGivenSignal{.girlId = 2, .giftId = 0});
    photos.ReceiveVipPhoto(1);
    // Girl 2's first gift has already granted photo 21, so this repeat adds nothing, and the
    // unknown gift, girl and VIP numbers below add nothing either. Two photos therefore mean two
    // update signals.
    photos.AddMessage(21, true);
    Signals::Fire(GiftGivenSignal{.girlId = 2, .giftId = 99});
    Signals::Fire(GiftGivenSignal{.girlId = 99, .giftId = 0});
    photos.ReceiveVipPhoto(8);

    EXPECT_THAT(ReceivedIds(photos), ElementsAre(1001, 21));
    EXPECT_FALSE(photos.Messages().back().isRead);
    EXPECT_EQ(updates.size(), 2U);
}

TEST_F(PhotoManagerTest, TheNextStartFillsInMissingGiftPhotosAndKeepsTheRest) {
    photos.AddMessage(12, false);
    photos.ReadMessage(12);
    photos.UnlockChat(1);
    const DateTime received = Clock::Now();
    clock.Advance(24h);
    // Photo 12 is already held, so a gift count of 3 leaves 11 and 13 to fill in. They go ahead of
    // 12, which keeps its read mark and its time.
    locations.Progress().FindGirl(1)->currentGiftId = 3;

    const PhotoManager reloaded(photos.Config(), Saved<MessageSaveContainer>(photos));
    EXPECT_THAT(ReceivedIds(reloaded), ElementsAre(13, 11, 12));
    EXPECT_FALSE(reloaded.Messages().front().isRead);
    EXPECT_TRUE(reloaded.Messages().back().isRead);
    EXPECT_EQ(reloaded.Messages().back().msgDate, received);
    EXPECT_THAT(reloaded.UnlockedChats(), ElementsAre(1));
}

TEST_F(PhotoManagerTest, BuyingAChatClearsItsBlurAndGrantsNothing) {
    const auto& cleared = Listen<PhotoUnlocked>();
    EXPECT_TRUE(photos.IsUnlocked(21)) << "the tutorial's gift";
    EXPECT_FALSE(photos.IsUnlocked(22));

    photos.UnlockChat(2);
    EXPECT_TRUE(photos.IsUnlocked(22));
    EXPECT_FALSE(photos.IsUnlocked(32));
    // An unlocked chat lets a photo be seen without a blur, but 22 was not received and so does
    // not count as held.
    EXPECT_FALSE(photos.IsPhotoUnlocked(22));
    EXPECT_EQ(cleared.size(), photos.GetChatConfig(2)->messagesId.size());
}

TEST_F(PhotoManagerTest, KnowsWhetherAPayerPhotoIsHeld) {
    // 1201 does not count as a pack photo while 1103 does, and removing 1103 turns the answer
    // back.
    photos.AddMessage(1201, true);
    EXPECT_FALSE(photos.AnyPackMessageUnlocked());
    photos.AddMessage(1103, true);
    EXPECT_TRUE(photos.AnyPackMessageUnlocked());
    photos.RemovePhotoId(1103);
    EXPECT_FALSE(photos.AnyPackMessageUnlocked());
}

}  // namespace
}  // namespace hollyfen
