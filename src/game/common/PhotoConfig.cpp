/*
 * Ties the photos and chats to the field names of their configuration record. Both lists stand
 * side by side at the top level, and a chat refers to its photos by id.
 */
#include "game/common/PhotoConfig.h"

namespace hollyfen {

void PhotoConfig::GirlMessage::Describe(Fields& fields) {
    fields("id", id);
    fields("textMessageAlias", textMessageAlias);
    fields("spriteName", spriteName);
    fields("isVip", isVip);
}

void PhotoConfig::GirlChat::Describe(Fields& fields) {
    fields("girlId", girlId);
    // Holds ids only; the text, picture and VIP mark are in the messages.
    fields("messagesId", messagesId);
    fields("spriteName", spriteName);
    fields("price", price);
    fields("specialPrefab", specialPrefab);
    fields("alwaysShown", alwaysShown);
    fields("hideSender", hideSender);
    fields("hideInChat", hideInChat);
}

void PhotoConfig::Describe(Fields& fields) {
    fields("vipId", vipId);
    fields("payerChatId", payerChatId);
    fields("specialEventId", specialEventId);
    fields("messages", messages);
    fields("chats", chats);
}

}  // namespace hollyfen
