/*
 * Groups the received photos by chat in one pass over the manager's messages. As those come newest
 * first, a chat enters the list at its newest photo and its own photos keep that order. The
 * containers hold copies whose read marks do not change later, so CountUnread takes only the ids
 * from them and the marks from the manager.
 */
#include "game/locations/photos/ChatList.h"

#include <algorithm>

#include "game/common/LocationsGirlsConfig.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

std::string SenderOf(const PhotoConfig::GirlChat& chat, const LocationsGirlsConfig& girls) {
    if (chat.alwaysShown) {
        return chat.spriteName;
    }
    const GirlView* girl = girls.FindGirl(chat.girlId);
    return girl != nullptr ? girl->name : "Chat/UnknownSender";
}

}  // namespace

int ChatContainer::CountUnread(const PhotoManager& photos) const {
    return static_cast<int>(std::ranges::count_if(photos.Messages(), [this](const auto& message) {
        return !message.isRead && Includes(messages, message.messageId, &PhotoManager::MessageStatus::messageId);
    }));
}

std::vector<ChatContainer> GetChatList(const PhotoManager& photos, const LocationsGirlsConfig& girls) {
    std::vector<ChatContainer> chats;
    for (const auto& message : photos.Messages()) {
        const auto* chat = photos.GetChatFromMessage(message.messageId);
        if (chat == nullptr || chat->hideInChat || photos.GetMsgConfig(message.messageId) == nullptr) {
            continue;
        }
        if (ChatContainer* listed = FindBy(chats, &ChatContainer::chatId, chat->girlId)) {
            listed->messages.push_back(message);
        } else {
            // A pinned chat goes in front of all chats listed so far, pinned ones too. Others go
            // to the end, which keeps them ordered by newest photo.
            chats.insert(chat->alwaysShown ? chats.begin() : chats.end(),
                         {chat->girlId, SenderOf(*chat, girls), {message}});
        }
    }
    return chats;
}

}  // namespace hollyfen
