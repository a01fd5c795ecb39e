/*
 * Keeps the player's mailbox. GetMessages reads the server's letters into _initialMessages,
 * ClearMessagesList derives the visible _messages from them, and the KeepStatus loop drops expired
 * letters and signals the outcome. Both lists share the same MailMessage objects, so a flag set
 * through one shows in the other. A claim is stored as a doubt before the server is asked;
 * CollectReward removes it once the rewards are noted as owed, and a doubt left by an unanswered
 * claim is settled at a later read of the mailbox.
 */
#include "game/collection/mail/MessageManager.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "game/collection/CardCollectionManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/MailSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/server/NakamaServer.h"
#include "game/server/TimeProvider.h"
#include "game/server/saves/ISaveSystem.h"
#include "platform/StoredSettings.h"
#include "platform/server/ServerErrors.h"

namespace hollyfen {
namespace {

constexpr const char* OverrideSortingMessagesKey = "OverrideSortingMessages";
constexpr const char* ClaimsInDoubtKey = "MailClaimsInDoubt";
constexpr Seconds StatusInterval = 1s;

}  // namespace

// The front ids must be loaded before the server task starts: GetMessages keeps just those ids
// that are already in this set, so an empty set would lose the stored marks.
MessageManager::MessageManager(std::optional<MessageConfig> config) : _config(std::move(config)) {
    for (std::string& id : Split(StoredSettings::Current().GetString(OverrideSortingMessagesKey), ' ')) {
        // SetFrontIds ends its text with a space, so the split can yield an empty piece.
        if (!id.empty()) {
            _overrideSortingMessages.insert(std::move(id));
        }
    }
    Signals::Subscribe<CollectionUnlockedSignal>(*this, &MessageManager::CheckMailsForUnlockedRewards);
    ListenToServer();
    KeepStatus();
}

Task<> MessageManager::ListenToServer() {
    if (!_server) {
        co_await WaitUntil([this] { return static_cast<bool>(_server); });
        // Started without being awaited, so the notification handler below does not wait for the
        // mailbox to arrive.
        GetMessages();
    }
    _server->onNotificationRecievedEvent.Add(*this, [this](const ApiNotification& notification) {
        if (notification.code == MailChangedCode) {
            GetMessages();
        }
    });
}

Task<> MessageManager::GetMessages() {
    if (!_server || !_config) {
        co_return;
    }
    const std::optional<MessagesDTO> mailbox = co_await _server->ReadDataAsync<MessagesDTO>(ServerObjects::Mail);
    // When no mailbox comes back, the letters already held stay as they are.
    if (!mailbox) {
        co_return;
    }
    // This is the last suspension. From here on the lists are replaced in one go, so no other
    // coroutine on this thread meets them half filled.
    const TimeSpan serverAhead = co_await ServerAhead();
    // Works on the raw records, so a doubt is settled even when FromDTO drops its letter as
    // expired.
    SettleClaimsInDoubt(*mailbox);
    _initialMessages.clear();
    std::set<std::string> frontIds;
    for (const MessageDTO& dto : mailbox->messages) {
        if (auto message = MailMessage::FromDTO(dto, *_config, serverAhead)) {
            _initialMessages.push_back(std::make_shared<MailMessage>(std::move(*message)));
            if (_overrideSortingMessages.contains(dto.id)) {
                frontIds.insert(dto.id);
            }
        }
    }
    // Also forgets the ids of letters that have left the mailbox, which keeps the stored text from
    // growing.
    SetFrontIds(std::move(frontIds));
    ClearMessagesList();
}

Task<TimeSpan> MessageManager::ServerAhead() {
    auto* time = ManagersHolder::TryGetManager<ITimeProvider>();
    if (time == nullptr) {
        co_return TimeSpan{};
    }
    try {
        const std::optional<DateTime> serverNow = co_await time->GetCurrentTime();
        // With the server at 12:05 and this device at 12:00 UTC the lead is 5 minutes. Without a
        // time from the server it counts as zero, and expiry then follows the device's clock.
        co_return serverNow ? *serverNow - Clock::UtcNow() : TimeSpan{};
    } catch (const FormatError& error) {
        Log::Warning("[MessageManager] The server's time is unreadable: {}", error.what());
        co_return TimeSpan{};
    }
}

void MessageManager::CheckMailsForUnlockedRewards() {
    if (!_initialMessages.empty()) {
        // Letters hidden for their locks are still in _initialMessages, so rebuilding from there
        // brings them back without asking the server.
        ClearMessagesList();
    }
}

void MessageManager::ClearMessagesList() {
    // The mailbox order is reversed: its last letter comes first.
    _messages.assign(_initialMessages.rbegin(), _initialMessages.rend());
    std::erase_if(_messages, [this](const auto& message) {
        // ApplyLocks runs just for letters with a reward still to take. It updates the locks and
        // may add front ids, so this pass must come before the sorting below.
        return message->withReward && (message->rewarded || !ApplyLocks(*message));
    });

    auto front = _messages.begin();
    for (auto message = _messages.begin(); message != _messages.end(); ++message) {
        if (_overrideSortingMessages.contains((*message)->id)) {
            // Moves a marked letter to the end of the front group and shifts those between by one.
            // With B and D marked, A B C D becomes B A C D, then B D A C, so both groups keep
            // their order.
            std::rotate(front++, message, message + 1);
        }
    }
    _needUpdateStatus = true;
}

bool MessageManager::ApplyLocks(MailMessage& message) {
    const int jewels = ApplyLock(message, Meta::RewardType::Jewels, _secretRoom->RoomAvailable(), _lockedBySecretRoom);
    // Without a collection manager the chests count as locked.
    const int chests =
        ApplyLock(message, Meta::RewardType::Chest, _collection && _collection->AnySetUnlocked(), _lockedByCollection);
    if (jewels > 0) {
        // Lets KeepStatus watch for the room to open, since it is polled there; the collection
        // reports its opening by a signal.
        _waitForSecretRoomToUnlocked = true;
    }
    // At least one reward must be usable. A letter whose reward list came out empty gives 0 < 0
    // and is hidden too.
    return jewels + chests < std::ssize(message.rewards);
}

/// Returns how many rewards are locked. A message that had some moves to the front once their feature opens.
int MessageManager::ApplyLock(MailMessage& message, Meta::RewardType type, bool featureOpen,
                              std::set<std::string>& lockedIds) {
    // Runs before either branch, so an open feature also clears the locks set by an earlier pass.
    const int count = message.SetRewardsLocked(type, !featureOpen);
    if (!featureOpen) {
        if (count > 0) {
            lockedIds.insert(message.id);
        }
        return count;
    }
    if (lockedIds.contains(message.id)) {
        // Works on a copy, because SetFrontIds compares against the current set to see whether
        // anything has changed.
        std::set<std::string> frontIds = _overrideSortingMessages;
        frontIds.insert(message.id);
        SetFrontIds(std::move(frontIds));
    }
    return 0;
}

void MessageManager::SetFrontIds(std::set<std::string> ids) {
    // Rebuilding the list often leads here with the same ids; this spares a write to the settings.
    if (ids == _overrideSortingMessages) {
        return;
    }
    _overrideSortingMessages = std::move(ids);
    std::string text;
    for (const std::string& id : _overrideSortingMessages) {
        text += id + ' ';
    }
    StoredSettings::Current().SetString(OverrideSortingMessagesKey, text);
}

Task<> MessageManager::KeepStatus() {
    while (true) {
        if (_messages.empty()) {
            co_await Delay(StatusInterval);
        }
        // The exchange stands first so that the request is cleared on each pass, even when a
        // letter has expired as well. It is cleared before the update, so a request made during
        // the update is kept for the next pass.
        if (std::exchange(_needUpdateStatus, false) || _closestExpiration < Clock::Now()) {
            LogFailure([this] { UpdateStatus(); });
        }
        if (_waitForSecretRoomToUnlocked && _secretRoom->RoomAvailable()) {
            _waitForSecretRoomToUnlocked = false;
            CheckMailsForUnlockedRewards();
        }
        co_await Delay(StatusInterval);
    }
}

void MessageManager::UpdateStatus() {
    std::erase_if(_messages, [](const auto& message) { return message->IsExpired(); });
    _unreadMailAvailable = false;
    // With no letters left this stays at the largest date, so the expiry check in KeepStatus does
    // not fire.
    _closestExpiration = DateTime::MaxValue();
    for (const auto& message : _messages) {
        // A letter that was read still counts while its reward can be collected.
        _unreadMailAvailable = _unreadMailAvailable || !message->read || message->CanCollectReward();
        _closestExpiration = std::min(_closestExpiration, message->expirationDate);
    }
    Signals::Fire(HideMailSignal{_messages.empty()});
    Signals::Fire(UnreadMailAvailableSignal{_unreadMailAvailable});
}

std::shared_ptr<MailMessage> MessageManager::Find(const std::string& messageId) const {
    const auto found = std::ranges::find(_messages, messageId, &MailMessage::id);
    return found == _messages.end() ? nullptr : *found;
}

Task<> MessageManager::ReadMessage(std::string messageId) {
    const auto message = Find(messageId);
    // The flag is set before the server is asked, so a second call for the same letter sends
    // nothing. If the server fails, the letter stays read here until the mailbox is read again.
    if (!message || std::exchange(message->read, true)) {
        co_return;
    }
    try {
        co_await _server->ReadMessage(std::move(messageId));
    } catch (const Error& error) {
        Log::Warning("[MessageManager][ReadMessage] {}", error.what());
    }
    _needUpdateStatus = true;
}

Task<std::optional<std::vector<ClaimedMailReward>>> MessageManager::CollectReward(std::string messageId) {
    // The shared pointer keeps this letter alive across the wait below, even if GetMessages
    // replaces the list meanwhile.
    const auto message = Find(messageId);
    if (!message || message->rewarded) {
        co_return std::nullopt;
    }
    // The claim is on disk before the server can grant it.
    const bool doubted = DoubtClaim(*message);
    // When the save fails, nothing is sent, and the doubt is taken back if this call added it.
    if (!SaveBeforeConfirming()) {
        if (doubted) {
            ForgetDoubt(messageId);
        }
        co_return std::nullopt;
    }
    // Tells SettleClaimsInDoubt to leave this claim alone while its answer is awaited. Both ways
    // out of the wait below take the entry out again.
    _claimsInFlight.insert(messageId);
    std::optional<std::string> answer;
    try {
        answer = co_await _server->CollectReward(messageId);
    } catch (const UnansweredError& error) {
        // The server may have granted it, and would refuse it from now on: what it owes waits for the next read.
        Log::Warning("[MessageManager][CollectReward] {}", error.what());
        _claimsInFlight.erase(_claimsInFlight.find(messageId));
        co_return std::nullopt;
    } catch (const Error& error) {
        Log::Warning("[MessageManager][CollectReward] {}", error.what());
    }
    _claimsInFlight.erase(_claimsInFlight.find(messageId));
    // After an error caught above, the answer is still empty, so it differs from the confirmation
    // and counts as refused.
    if (answer != RewardConfirmed) {
        // Refused, or never sent; a doubt that an earlier claim left stays, for it may be why.
        if (doubted) {
            ForgetDoubt(messageId);
        }
        co_return std::nullopt;
    }
    message->rewarded = true;
    // The list may have been read again meanwhile.
    if (const auto listed = Find(messageId)) {
        listed->rewarded = true;
    }
    _needUpdateStatus = true;

    std::vector<ClaimedMailReward> claimed;
    for (const MessageReward& reward : message->rewards) {
        if (!reward.locked) {
            const auto payment = reward.Payment();
            // A card has no payment but is still returned, with an empty debt, so the caller gets
            // the full list of unlocked rewards.
            claimed.push_back({reward, payment ? OwedRewards::Note(*payment) : OwedRewards::Debt{}});
        }
    }
    // Owed now, so the doubt goes, in the same save.
    ForgetDoubt(messageId);
    Signals::Fire<SaveGameSignal>();
    co_return claimed;
}

// Returns whether this call added the doubt, which tells CollectReward whether it may take it
// back. An existing doubt for the letter is left unchanged.
bool MessageManager::DoubtClaim(const MailMessage& message) const {
    std::vector<ClaimInDoubt> doubts = ClaimsInDoubt();
    if (std::ranges::find(doubts, message.id, &ClaimInDoubt::messageId) != doubts.end()) {
        return false;
    }
    ClaimInDoubt doubt{.messageId = message.id};
    for (const MessageReward& reward : message.rewards) {
        // The payments are copied into the doubt, so settling it later needs neither the letter's
        // reward list nor its locks as they are then.
        if (const auto payment = reward.locked ? std::nullopt : reward.Payment()) {
            doubt.rewards.push_back(*payment);
        }
    }
    doubts.push_back(std::move(doubt));
    StoreClaimsInDoubt(doubts);
    return true;
}

void MessageManager::ForgetDoubt(const std::string& messageId) const {
    std::vector<ClaimInDoubt> doubts = ClaimsInDoubt();
    if (std::erase_if(doubts, [&](const ClaimInDoubt& doubt) { return doubt.messageId == messageId; }) > 0) {
        StoreClaimsInDoubt(doubts);
    }
}

void MessageManager::ClaimInDoubt::Describe(Fields& fields) {
    fields("messageId", messageId);
    fields("rewards", rewards);
}

std::vector<MessageManager::ClaimInDoubt> MessageManager::ClaimsInDoubt() const {
    const auto stored = _storage ? _storage->TryGetData<std::string>(ClaimsInDoubtKey) : std::nullopt;
    // StoreClaimsInDoubt writes an empty text for an empty list, which is not handed to the JSON
    // reader.
    if (!stored || stored->empty()) {
        return {};
    }
    try {
        return FromJson<std::vector<ClaimInDoubt>>(*stored);
    } catch (const Error& error) {
        Log::Warning("[MessageManager] Forgot the claims in doubt: {}", error.what());
        // Unreadable claims count as none, so a bad record does not block new claims; the next
        // store overwrites it.
        return {};
    }
}

void MessageManager::StoreClaimsInDoubt(const std::vector<ClaimInDoubt>& claims) const {
    if (_storage) {
        _storage->PutData<std::string>(ClaimsInDoubtKey, claims.empty() ? std::string() : ToJson(claims));
    }
}

void MessageManager::SettleClaimsInDoubt(const MessagesDTO& mailbox) const {
    const std::vector<ClaimInDoubt> doubts = ClaimsInDoubt();
    if (doubts.empty()) {
        return;
    }
    std::vector<ClaimInDoubt> waiting;
    for (const ClaimInDoubt& doubt : doubts) {
        // CollectReward will still handle this one's answer. Paying it here as well could pay it
        // twice, so it is carried over as it is.
        if (_claimsInFlight.contains(doubt.messageId)) {
            waiting.push_back(doubt);
            continue;
        }
        const auto message = std::ranges::find(mailbox.messages, doubt.messageId, &MessageDTO::id);
        // A later claim from here that was granted cleared the doubt, so a letter now taken was taken by this one.
        if (message != mailbox.messages.end() && message->rewarded) {
            for (const OwedReward& reward : doubt.rewards) {
                // Noted and paid at once, unlike in CollectReward, which hands the debts to its
                // caller.
                OwedRewards::Pay(OwedRewards::Note(reward));
            }
        }
    }
    // Doubts that were paid, and those whose letter is untaken or gone, are dropped together here.
    // The save follows, so that the payments and the shortened list are kept together.
    StoreClaimsInDoubt(waiting);
    Signals::Fire<SaveGameSignal>();
}

}  // namespace hollyfen
