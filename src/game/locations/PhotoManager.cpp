/*
 * Keeps the photos the player has received and the chats that have been unlocked. Gifts, VIP
 * levels and owed rewards all lead to AddMessage, which ignores a photo already held, so the same
 * source can be replayed without harm. Receiving and unlocking are separate: _messages says which
 * photos arrived, _unlockedChats which chats' VIP photos are open. The configuration links the
 * two, as a chat lists its photo ids in the order in which gifts and levels award them.
 */
#include "game/locations/PhotoManager.h"

#include <algorithm>
#include <utility>

#include "core/time/Clock.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/locations/LocationsController.h"

namespace hollyfen {
namespace {

using GirlChat = PhotoConfig::GirlChat;
using GirlMessage = PhotoConfig::GirlMessage;

const ClassEntry savedClasses[] = {SavedClass<MessageSaveContainer>("MessageSaveContainer"),
                                   SavedClass<PhotoManager::MessageStatus>("PhotoManager+MessageStatus")};

// Unread, because the player never got to see it.
const OwedRewards::Payer photoPayer(OwedReward::PhotoKind, [](const OwedReward& photo) {
    GetManager<PhotoManager>().AddMessage(photo.id, false);
});

}  // namespace

PhotoManager::PhotoManager(PhotoConfig config, const std::shared_ptr<const MessageSaveContainer>& save)
    : _config(std::move(config)) {
    if (save) {
        _messages = save->messages;
        _unlockedChats = save->unlockedChats;
    }
    Signals::Subscribe<GiftGivenSignal>(*this, &PhotoManager::OnGiftGiven);
    // Has to follow the restoring of _messages: against an empty list, every photo from an old
    // gift would be added again as unread with a new date.
    CheckForOldGifts();
}

void PhotoManager::AddMessage(int messageId, bool isRead) {
    // A photo already held keeps its first date and its read state, and no signal is sent.
    if (IsPhotoUnlocked(messageId)) {
        return;
    }
    // Inserted at the front, so the list runs from the latest arrival to the earliest.
    _messages.insert(_messages.begin(), {messageId, Clock::Now(), isRead});
    Signals::Fire(PhotoCollectionUpdatedSignal{});
}

std::optional<int> PhotoManager::VipPhotoId(int level) const {
    // Levels count from 1 and positions from 0, so level 1 takes the first photo of the VIP chat.
    return PhotoIdAt(_config.vipId, level - 1);
}

void PhotoManager::ReceiveVipPhoto(int level) {
    if (const auto photoId = VipPhotoId(level)) {
        AddMessage(*photoId, false);
    }
}

void PhotoManager::ReadMessage(int messageId) {
    if (MessageStatus* message = FindBy(_messages, &MessageStatus::messageId, messageId)) {
        message->isRead = true;
    }
}

void PhotoManager::RemovePhotoId(int photoId) {
    // Once removed, the photo counts as not received, so AddMessage will accept it again.
    std::erase_if(_messages, [photoId](const MessageStatus& message) { return message.messageId == photoId; });
}

void PhotoManager::UnlockChat(int chatId) {
    // Recorded before the signals, so that a listener calling IsUnlocked sees the chat open. A
    // chat without a configuration is still recorded, but sends no PhotoUnlocked.
    _unlockedChats.push_back(chatId);
    Signals::Fire(VipPhotoBuy{chatId});
    if (const GirlChat* chat = GetChatConfig(chatId)) {
        for (const int messageId : chat->messagesId) {
            Signals::Fire(PhotoUnlocked{messageId});
        }
    }
}

const GirlChat* PhotoManager::GetChatConfig(int chatId) const {
    return FindBy(_config.chats, &GirlChat::girlId, chatId);
}

const GirlMessage* PhotoManager::GetMsgConfig(int messageId) const {
    return FindBy(_config.messages, &GirlMessage::id, messageId);
}

const GirlChat* PhotoManager::GetChatFromMessage(int messageId) const {
    // The lambda serves as the projection that FindBy compares with true, so this finds a chat
    // whose list holds the message.
    return FindBy(
        _config.chats, [messageId](const GirlChat& chat) { return Includes(chat.messagesId, messageId); }, true);
}

// True once the photo has been received, whether or not its chat is open; IsUnlocked answers the
// latter.
bool PhotoManager::IsPhotoUnlocked(int photoId) const {
    return Includes(_messages, photoId, &MessageStatus::messageId);
}

bool PhotoManager::IsUnlocked(int messageId) const {
    const GirlMessage* message = GetMsgConfig(messageId);
    // Only VIP messages can be locked; an id without a configuration counts as unlocked. A VIP
    // message that belongs to no chat stays locked.
    if (message == nullptr || !message->isVip) {
        return true;
    }
    const GirlChat* chat = GetChatFromMessage(messageId);
    return chat != nullptr && Includes(_unlockedChats, chat->girlId);
}

std::optional<std::string> PhotoManager::PhotoSpriteName(int messageId) const {
    const GirlMessage* message = GetMsgConfig(messageId);
    return message != nullptr ? std::optional(message->spriteName) : std::nullopt;
}

std::optional<DateTime> PhotoManager::ReceivedAt(int messageId) const {
    const auto received = std::ranges::find(_messages, messageId, &MessageStatus::messageId);
    return received != _messages.end() ? std::optional(received->msgDate) : std::nullopt;
}

bool PhotoManager::AnyPackMessageUnlocked() const {
    const GirlChat* chat = GetChatConfig(_config.payerChatId);
    return chat != nullptr && std::ranges::any_of(chat->messagesId, [this](int id) { return IsPhotoUnlocked(id); });
}

std::shared_ptr<Record> PhotoManager::GetSaveContainer() {
    auto save = std::make_shared<MessageSaveContainer>();
    // The container takes copies, so later changes to the lists do not reach a save already handed
    // out.
    save->messages = _messages;
    save->unlockedChats = _unlockedChats;
    return save;
}

void PhotoManager::OnGiftGiven(const GiftGivenSignal& signal) {
    if (const auto photoId = PhotoIdAt(signal.girlId, signal.giftId)) {
        AddMessage(*photoId, false);
    }
}

void PhotoManager::CheckForOldGifts() {
    for (const LocationProgress& location : GetManager<LocationsController>().GetTotalLocationProgress()) {
        for (const Progress& girl : location.progress) {
            // currentGiftId is the number of gifts to replay: at 3, gifts 0, 1 and 2 go through
            // OnGiftGiven, and AddMessage drops those whose photos are held.
            for (int giftId = 0; giftId < girl.currentGiftId; ++giftId) {
                OnGiftGiven({girl.girlId, giftId});
            }
        }
    }
}

std::optional<int> PhotoManager::PhotoIdAt(int chatId, int index) const {
    const GirlChat* chat = GetChatConfig(chatId);
    // The index is a position in the chat's list, not a photo id: for a list of 40, 41 and 45,
    // index 2 gives photo 45. An unknown chat or a position outside the list gives no photo.
    const int* photoId = chat != nullptr ? FindAt(chat->messagesId, index) : nullptr;
    return photoId != nullptr ? std::optional(*photoId) : std::nullopt;
}

void PhotoManager::MessageStatus::Describe(Fields& fields) {
    fields("messageId", messageId);
    fields("msgDate", msgDate);
    fields("isRead", isRead);
}

void MessageSaveContainer::Describe(Fields& fields) {
    fields("messages", messages);
    fields("unlockedChats", unlockedChats);
}

}  // namespace hollyfen
