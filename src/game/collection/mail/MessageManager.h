#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "game/collection/mail/MailMessage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class CardCollectionManager;
class NakamaServer;
class SecretRoomManager;

/// Reads the player's mail from the server, holds back the rewards that cannot be used yet, and tells the game whether
/// anything needs attention. What is read or claimed is for the server to say.
class MessageManager final : public IGameManager {
public:
    /// A window may keep a message while the list is read again.
    using MessageList = std::vector<std::shared_ptr<MailMessage>>;

    /// Without a configuration there is never any mail.
    explicit MessageManager(std::optional<MessageConfig> config);

    /// Newest first, after the messages whose rewards have been unlocked.
    const MessageList& Messages() const { return _messages; }
    bool UnreadMailAvailable() const { return _unreadMailAvailable; }

    /// Reads the mailbox. With no connection yet, that happens by itself once there is one.
    Task<> GetMessages();
    Task<> ReadMessage(std::string messageId);
    /// Claims the rewards on the server. The caller pays them, and only after true.
    Task<bool> CollectReward(std::string messageId);

    void CheckMailsForUnlockedRewards();
    void UpdateStatus();

private:
    Task<> ListenToServer();
    Task<> KeepStatus();
    std::shared_ptr<MailMessage> Find(const std::string& messageId) const;

    void ClearMessagesList();
    /// Returns whether anything is left to show.
    bool ApplyLocks(MailMessage& message);
    int ApplyLock(MailMessage& message, Meta::RewardType type, bool featureOpen, std::set<std::string>& lockedIds);
    void SetFrontIds(std::set<std::string> ids);

    GameManagerReference<NakamaServer> _server;
    GameManagerReference<SecretRoomManager> _secretRoom;
    GameManagerReference<CardCollectionManager> _collection;

    std::optional<MessageConfig> _config;
    MessageList _messages;
    /// All of the last read, in the server's order.
    MessageList _initialMessages;
    std::set<std::string> _lockedBySecretRoom;
    std::set<std::string> _lockedByCollection;
    std::set<std::string> _overrideSortingMessages;
    DateTime _closestExpiration = DateTime::MaxValue();
    bool _unreadMailAvailable = false;
    bool _waitForSecretRoomToUnlocked = false;
    bool _needUpdateStatus = false;
};

}  // namespace hollyfen
