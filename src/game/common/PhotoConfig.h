#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

/// The configuration "PhotoConfig": every photo, and the chats that they arrive in.
struct PhotoConfig {
    struct GirlMessage {
        void Describe(Fields& fields);

        int id = 0;
        /// The translation key of the line above the photo.
        std::string textMessageAlias;
        std::string spriteName;
        /// The photo stays blurred until its chat is bought.
        bool isVip = false;
    };

    struct GirlChat {
        void Describe(Fields& fields);

        /// The chat's id, which for a girl's chat is her own.
        int girlId = 0;
        /// In the order in which gifts or VIP levels grant them.
        std::vector<int> messagesId;
        /// The avatar; for a pinned chat also the translation key of its name.
        std::string spriteName;
        int price = 0;
        std::string specialPrefab;
        /// Pins the chat to the top of the list.
        bool alwaysShown = false;
        bool hideSender = false;
        bool hideInChat = false;
    };

    void Describe(Fields& fields);

    int vipId = 0;
    int payerChatId = 0;
    std::vector<int> specialEventId;
    std::vector<GirlMessage> messages;
    std::vector<GirlChat> chats;
};

}  // namespace hollyfen
