#pragma once

#include <string>
#include <vector>

#include "game/locations/PhotoManager.h"

namespace hollyfen {

struct LocationsGirlsConfig;

/// The photos that one chat had received when the chat window opened.
struct ChatContainer {
    /// How many of them are unread now.
    int CountUnread(const PhotoManager& photos) const;

    int chatId = 0;
    /// A translation key.
    std::string girlName;
    /// Newest first.
    std::vector<PhotoManager::MessageStatus> messages;
};

/// The pinned chats, and then the others by their newest photo. Photos that no chat shows are left out.
std::vector<ChatContainer> GetChatList(const PhotoManager& photos, const LocationsGirlsConfig& girls);

}  // namespace hollyfen
