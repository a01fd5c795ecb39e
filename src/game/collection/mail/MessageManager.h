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
class DataStorage;
class NakamaServer;
class RoomProgress;

/// A reward of a granted claim. It is owed from the server's "ok" until the window has shown it and paid its debt, so
/// that a quit in between pays it at the next start.
struct ClaimedMailReward {
    MessageReward reward;
    /// None for a reward that pays nothing.
    OwedRewards::Debt debt{};
};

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
    /// Claims the rewards on the server. Once it grants them, they are noted as owed and handed back, in order and
    /// without the locked ones, for the caller to pay; nothing when the claim was refused or failed.
    Task<std::optional<std::vector<ClaimedMailReward>>> CollectReward(std::string messageId);

    void CheckMailsForUnlockedRewards();
    void UpdateStatus();

private:
    /// A claim that the server may have granted: it is stored before it goes out and forgotten once the answer is in
    /// and its rewards are owed, so that a game that ends in between is paid, or not, by the next read of the mailbox.
    struct ClaimInDoubt {
        void Describe(Fields& fields);

        std::string messageId;
        std::vector<OwedReward> rewards;
    };

    Task<> ListenToServer();
    Task<> KeepStatus();
    /// How far the server's clock runs ahead of this device's; nothing when it cannot say.
    static Task<TimeSpan> ServerAhead();
    std::vector<ClaimInDoubt> ClaimsInDoubt() const;
    void StoreClaimsInDoubt(const std::vector<ClaimInDoubt>& claims) const;
    /// Stores a doubt for the letter, unless an earlier claim of it left one; returns whether it did.
    bool DoubtClaim(const MailMessage& message) const;
    void ForgetDoubt(const std::string& messageId) const;
    /// Pays what a granted claim in doubt is owed, and forgets the rest.
    void SettleClaimsInDoubt(const MessagesDTO& mailbox) const;
    std::shared_ptr<MailMessage> Find(const std::string& messageId) const;

    void ClearMessagesList();
    /// Returns whether anything is left to show.
    bool ApplyLocks(MailMessage& message);
    int ApplyLock(MailMessage& message, Meta::RewardType type, bool featureOpen, std::set<std::string>& lockedIds);
    void SetFrontIds(std::set<std::string> ids);

    GameManagerReference<NakamaServer> _server;
    GameManagerReference<RoomProgress> _secretRoom;
    GameManagerReference<CardCollectionManager> _collection;
    GameManagerReference<DataStorage> _storage;

    std::optional<MessageConfig> _config;
    MessageList _messages;
    /// All of the last read, in the server's order.
    MessageList _initialMessages;
    std::set<std::string> _lockedBySecretRoom;
    std::set<std::string> _lockedByCollection;
    std::set<std::string> _overrideSortingMessages;
    /// The letters whose claims are out: their doubts wait for the answers, whatever a read of the mailbox says.
    std::multiset<std::string> _claimsInFlight;
    DateTime _closestExpiration = DateTime::MaxValue();
    bool _unreadMailAvailable = false;
    bool _waitForSecretRoomToUnlocked = false;
    bool _needUpdateStatus = false;
};

}  // namespace hollyfen
