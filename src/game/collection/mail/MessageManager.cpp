#include "game/collection/mail/MessageManager.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "game/collection/CardCollectionManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/MailSignals.h"
#include "game/framework/Signals.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/server/NakamaServer.h"
#include "platform/StoredSettings.h"

namespace hollyfen {
namespace {

constexpr const char* OverrideSortingMessagesKey = "OverrideSortingMessages";
constexpr Seconds StatusInterval = 1s;

}  // namespace

MessageManager::MessageManager(std::optional<MessageConfig> config) : _config(std::move(config)) {
    for (std::string& id : Split(StoredSettings::Current().GetString(OverrideSortingMessagesKey), ' ')) {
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
    if (!mailbox) {
        co_return;
    }
    _initialMessages.clear();
    std::set<std::string> frontIds;
    for (const MessageDTO& dto : mailbox->messages) {
        if (auto message = MailMessage::FromDTO(dto, *_config)) {
            _initialMessages.push_back(std::make_shared<MailMessage>(std::move(*message)));
            if (_overrideSortingMessages.contains(dto.id)) {
                frontIds.insert(dto.id);
            }
        }
    }
    SetFrontIds(std::move(frontIds));
    ClearMessagesList();
}

void MessageManager::CheckMailsForUnlockedRewards() {
    if (!_initialMessages.empty()) {
        ClearMessagesList();
    }
}

void MessageManager::ClearMessagesList() {
    _messages.assign(_initialMessages.rbegin(), _initialMessages.rend());
    std::erase_if(_messages, [this](const auto& message) {
        return message->withReward && (message->rewarded || !ApplyLocks(*message));
    });

    auto front = _messages.begin();
    for (auto message = _messages.begin(); message != _messages.end(); ++message) {
        if (_overrideSortingMessages.contains((*message)->id)) {
            std::rotate(front++, message, message + 1);
        }
    }
    _needUpdateStatus = true;
}

bool MessageManager::ApplyLocks(MailMessage& message) {
    const int jewels = ApplyLock(message, Meta::RewardType::Jewels, _secretRoom->RoomAvailable(), _lockedBySecretRoom);
    const int chests =
        ApplyLock(message, Meta::RewardType::Chest, _collection && _collection->AnySetUnlocked(), _lockedByCollection);
    if (jewels > 0) {
        _waitForSecretRoomToUnlocked = true;
    }
    return jewels + chests < std::ssize(message.rewards);
}

/// Returns how many rewards are locked. A message that had some moves to the front once their feature opens.
int MessageManager::ApplyLock(MailMessage& message, Meta::RewardType type, bool featureOpen,
                              std::set<std::string>& lockedIds) {
    const int count = message.SetRewardsLocked(type, !featureOpen);
    if (!featureOpen) {
        if (count > 0) {
            lockedIds.insert(message.id);
        }
        return count;
    }
    if (lockedIds.contains(message.id)) {
        std::set<std::string> frontIds = _overrideSortingMessages;
        frontIds.insert(message.id);
        SetFrontIds(std::move(frontIds));
    }
    return 0;
}

void MessageManager::SetFrontIds(std::set<std::string> ids) {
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
    _closestExpiration = DateTime::MaxValue();
    for (const auto& message : _messages) {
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
    const auto message = Find(messageId);
    if (!message || message->rewarded) {
        co_return std::nullopt;
    }
    try {
        if (co_await _server->CollectReward(messageId) != RewardConfirmed) {
            co_return std::nullopt;
        }
    } catch (const Error& error) {
        Log::Warning("[MessageManager][CollectReward] {}", error.what());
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
            claimed.push_back({reward, payment ? OwedRewards::Note(*payment) : OwedRewards::Debt{}});
        }
    }
    co_return claimed;
}

}  // namespace hollyfen
