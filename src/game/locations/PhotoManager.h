#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "game/common/FeatureGrants.h"
#include "game/common/LocationSignals.h"
#include "game/common/PhotoConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/ISaveable.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

struct MessageSaveContainer;

/// The photo chats: which photos the player has received and read, and which chats have been bought.
class PhotoManager final : public PhotoProgress, public PhotoGrants, public ISaveable {
public:
    /// One received photo.
    struct MessageStatus {
        void Describe(Fields& fields);

        int messageId = 0;
        DateTime msgDate;
        bool isRead = false;
    };

    /// Also grants the photos of gift steps that never brought theirs. `save` is null in a new game.
    PhotoManager(PhotoConfig config, const std::shared_ptr<const MessageSaveContainer>& save);

    const PhotoConfig& Config() const override { return _config; }
    /// Newest first.
    const std::vector<MessageStatus>& Messages() const { return _messages; }
    const std::vector<int>& UnlockedChats() const { return _unlockedChats; }

    /// The one way to grant a photo; a second grant changes nothing. A reward that shows it itself grants it as read.
    void AddMessage(int messageId, bool isRead);
    /// The photo of a VIP level, counted from 1.
    std::optional<int> VipPhotoId(int level) const override;
    void ReceiveVipPhoto(int level);
    void ReadMessage(int messageId);
    void RemovePhotoId(int photoId);
    void GrantPhoto(int messageId) override { AddMessage(messageId, true); }
    void RevokePhoto(int messageId) override { RemovePhotoId(messageId); }
    /// Records a chat as bought. The caller takes the price.
    void UnlockChat(int chatId);

    // Null when nothing is configured under that id.
    const PhotoConfig::GirlChat* GetChatConfig(int chatId) const override;
    const PhotoConfig::GirlMessage* GetMsgConfig(int messageId) const override;
    const PhotoConfig::GirlChat* GetChatFromMessage(int messageId) const;

    /// Whether the photo has been received.
    bool IsPhotoUnlocked(int photoId) const override;
    /// Whether the photo may be shown without its blur.
    bool IsUnlocked(int messageId) const;
    /// Whether any photo of the payer chat has been received.
    bool AnyPackMessageUnlocked() const override;
    std::optional<std::string> PhotoSpriteName(int messageId) const override;
    std::optional<DateTime> ReceivedAt(int messageId) const override;

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    void OnGiftGiven(const GiftGivenSignal& signal);
    void CheckForOldGifts();
    std::optional<int> PhotoIdAt(int chatId, int index) const;

    PhotoConfig _config;
    std::vector<MessageStatus> _messages;
    std::vector<int> _unlockedChats;
};

struct MessageSaveContainer final : Record {
    void Describe(Fields& fields) override;

    std::vector<PhotoManager::MessageStatus> messages;
    std::vector<int> unlockedChats;
};

}  // namespace hollyfen
