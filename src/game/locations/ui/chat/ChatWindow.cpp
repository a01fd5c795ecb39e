/*
 * Builds the chat list once when the window opens, then rebuilds the message rows whenever a chat
 * is selected. Building a row marks its message as read, and one signal afterwards lets the unread
 * counts elsewhere catch up. `_chats` and `_chatAvatars` share their order, so
 * `_currentSelectionIndex` serves for both. A click on a photo hands the whole chat and the
 * position in it to the preview window.
 */
#include <vector>

#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/WindowsList.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/photos/ChatList.h"
#include "game/locations/ui/chat/ChatAvatar.h"
#include "game/locations/ui/chat/ChatMessages.h"

namespace hollyfen {
namespace {

constexpr Seconds PreviewOpeningTime = 1s;

/// The photo chat: a list of the chats, and the messages of the selected one, which count as read from then on.
class ChatWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("textRowTemplate", textRowTemplate);
        fields("photoRowTemplate", photoRowTemplate);
        fields("avatarTemplate", avatarTemplate);
        fields("specialAvatarTemplates", specialAvatarTemplates);
        fields("chatAvatarRoot", chatAvatarRoot);
        fields("currentChatRoot", currentChatRoot);
        fields("textScrollRect", textScrollRect);
        fields("vipButton", vipButton);
        fields("blockUIObject", blockUIObject);
        fields("emptyHint", emptyHint);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        blockUIObject->SetActive(false);
        vipButton->SetActive(false);
        vipButton->onClick.Add(*this, &ChatWindow::OnVipChatButtonClick);

        // The list is taken once here, so the indexes held by the click actions stay valid for as
        // long as the window is open.
        _chats = GetChatList(*_photos, GetManager<LocationsController>().Config());
        emptyHint->SetActive(_chats.empty());
        ShowChats();
        // `ShowCurrentChat` reads the entry at index 0 without a check, so it must not run on an
        // empty list.
        if (!_chats.empty()) {
            ShowCurrentChat();
        }
    }

private:
    void ShowChats() {
        for (std::size_t index = 0; index < _chats.size(); ++index) {
            auto& avatar = AvatarTemplateOf(_chats[index]).Instantiate<ChatAvatar>(*chatAvatarRoot);
            avatar.Init(_chats[index], Guarded(*this, [this, index] { OnChatAvatarClick(index); }));
            _chatAvatars.emplace_back(avatar);
        }
    }

    const Prefab& AvatarTemplateOf(const ChatContainer& chat) const {
        for (const Prefab& special : specialAvatarTemplates) {
            // The first special template whose top node bears the configured name wins; a chat
            // without a match gets the ordinary one.
            if (special.RootAttribute("name") == _photos->GetChatConfig(chat.chatId)->specialPrefab) {
                return special;
            }
        }
        return avatarTemplate;
    }

    void OnChatAvatarClick(std::size_t index) {
        // This must come before the index changes, since the index is the only record of which
        // avatar is highlighted.
        _chatAvatars[_currentSelectionIndex]->SetSelected(false);
        _currentSelectionIndex = index;
        ShowCurrentChat();
    }

    void ShowCurrentChat() {
        const ChatContainer& chat = _chats[_currentSelectionIndex];
        _chatAvatars[_currentSelectionIndex]->SetSelected(true);
        currentChatRoot->DestroyChildren();
        // Messages run from newest to oldest, so counting down puts the oldest row first and the
        // newest last: three messages are added as 2, 1, 0. The index is signed because an
        // unsigned one could never fall below zero and end the loop. An empty chat starts at -1
        // and adds nothing.
        for (auto index = static_cast<int>(chat.messages.size()) - 1; index >= 0; --index) {
            AddRows(chat, index);
        }
        // Fired once after all the rows, so that listeners count when the whole chat is already
        // read.
        Signals::Fire<MessageReadSignal>();
        vipButton->SetActive(chat.chatId == _photos->Config().vipId && IsWindowShipped(WindowsList::VipClubWindow));
        ScrollToNewest();
    }

    void AddRows(const ChatContainer& chat, int index) {
        const int messageId = chat.messages[static_cast<std::size_t>(index)].messageId;
        // A message counts as read once its row is built, even if the player never scrolls up to
        // it.
        _photos->ReadMessage(messageId);
        textRowTemplate.Instantiate<ChatTextMessage>(*currentChatRoot)
            .Init(chat.girlName, _photos->GetMsgConfig(messageId)->textMessageAlias);
        // The click passes on the position in the chat, not the message id, because the preview
        // window pages by position.
        photoRowTemplate.Instantiate<ChatPhotoMessage>(*currentChatRoot)
            .Init(chat.girlName, messageId, _photos->GetChatConfig(chat.chatId)->hideSender,
                  Guarded(*this, [this, index] { OnImageClick(index); }));
    }

    Task<> ScrollToNewest() {
        // The rows were only just created, so the scroll waits a frame for them to be laid out.
        // Position zero is the end where the newest photo lies.
        co_await NextFrame();
        textScrollRect->SetNormalizedPosition(0.0F);
    }

    Task<> OnImageClick(int index) {
        // Covers the window while the preview opens, so that a second tap in that second does not
        // open another one.
        blockUIObject->SetActive(true);
        Windows().Open(WindowsList::PhotoPreviewWindow, {_chats[_currentSelectionIndex], index});
        co_await Delay(PreviewOpeningTime);
        blockUIObject->SetActive(false);
    }

    void OnVipChatButtonClick() {
        constexpr bool ReturnToChat = true;
        Close();
        Windows().Open(WindowsList::VipClubWindow, {ReturnToChat});
    }

    Prefab textRowTemplate;
    Prefab photoRowTemplate;
    Prefab avatarTemplate;
    /// A chat picks one by the name of its top node.
    std::vector<Prefab> specialAvatarTemplates;
    Ref<Node> chatAvatarRoot;
    Ref<Node> currentChatRoot;
    Ref<ScrollView> textScrollRect;
    Ref<Button> vipButton;
    Ref<Node> blockUIObject;
    Ref<Node> emptyHint;

    GameManagerReference<PhotoManager> _photos;
    std::vector<ChatContainer> _chats;
    std::vector<Weak<ChatAvatar>> _chatAvatars;
    std::size_t _currentSelectionIndex = 0;
};

}  // namespace

HOLLYFEN_COMPONENT(ChatWindow);

}  // namespace hollyfen
