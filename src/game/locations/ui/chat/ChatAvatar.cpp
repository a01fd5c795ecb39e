/*
 * Fills one entry of the chat list from a `ChatContainer` and then keeps its unread count and its
 * frame up to date by itself. Both refreshes ask `PhotoManager` for the current state and take
 * nothing from the signal that sets them off, so a signal about another chat does no harm.
 */
#include "game/locations/ui/chat/ChatAvatar.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

std::string TwelveHourTime(DateTime time) {
    // Midnight and noon both come out as 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
    // 12 + 1 = 1. Nothing tells morning from evening.
    return fmt::format("{:02}:{:02}", (time.Hour() + 11) % 12 + 1, time.Minute());
}

}  // namespace

HOLLYFEN_COMPONENT(ChatAvatar);

void ChatAvatar::Describe(Fields& fields) {
    fields("avatar", avatar);
    fields("avatarAtlas", avatarAtlas);
    fields("nameText", nameText);
    fields("newPictureElements", newPictureElements);
    fields("newMsgCount", newMsgCount);
    fields("dateReceived", dateReceived);
    fields("onCollectionClick", onCollectionClick);
    fields("selectedBg", selectedBg);
    fields("chatVipFrame", chatVipFrame);
}

void ChatAvatar::Init(const ChatContainer& container, Action onClick) {
    _container = container;
    if (avatar) {
        avatar->SetSprite(avatarAtlas.Find(_photos->GetChatConfig(container.chatId)->spriteName));
    }
    nameText->SetText(Translate(container.girlName));
    // Messages run from newest to oldest, so the front one dates the chat. An empty chat has no
    // time.
    dateReceived->SetText(container.messages.empty() ? "" : TwelveHourTime(container.messages.front().msgDate));
    onCollectionClick->onClick.Add(*this, std::move(onClick));
    SetMsgCount();
    CheckVipStatus();
    SetSelected(false);
    Signals::Subscribe<MessageReadSignal>(*this, &ChatAvatar::SetMsgCount);
    Signals::Subscribe<PhotoUnlocked>(*this, &ChatAvatar::CheckVipStatus);
}

void ChatAvatar::SetMsgCount() const {
    const int unread = _container.CountUnread(*_photos);
    for (const Ref<Node>& element : newPictureElements) {
        element->SetActive(unread > 0);
    }
    newMsgCount->SetText(std::to_string(unread));
}

void ChatAvatar::CheckVipStatus() const {
    if (chatVipFrame) {
        chatVipFrame->SetActive(Includes(_photos->UnlockedChats(), _container.chatId));
    }
}

}  // namespace hollyfen
