#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/photos/ChatList.h"
#include "game/locations/ui/chat/GirlPhoto.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Pages through the photos of one chat, and offers the chat at a locked one. It is opened with a `ChatContainer` and
/// an index into its messages.
class PhotoPreviewWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("photo", photo);
        fields("girlText", girlText);
        fields("previousButton", previousButton);
        fields("nextButton", nextButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _container = args.Get<ChatContainer>(0);
        _currentIndex = args.Get<int>(1);
        previousButton->SetActive(Count() > 1);
        nextButton->SetActive(Count() > 1);
        // The list runs from the newest photo to the oldest.
        previousButton->onClick.Add(*this, [this] { Page(1); });
        nextButton->onClick.Add(*this, [this] { Page(-1); });
        ShowPhoto(false);
    }

private:
    int Count() const { return static_cast<int>(_container.messages.size()); }

    void Page(int step) {
        _currentIndex = (_currentIndex + step + Count()) % Count();
        ShowPhoto(false);
    }

    void ShowPhoto(bool animated) {
        const int messageId = _container.messages.at(static_cast<std::size_t>(_currentIndex)).messageId;
        const bool isLocked = !_photos->IsUnlocked(messageId);
        girlText->SetText(FormatText("{0} {1}/{2}", Translate(_container.girlName), Count() - _currentIndex, Count()));
        const Action offer = isLocked ? Action(Guarded(*this, [this] { ShowBuyPopup(); })) : Action();
        photo->Init(_photos->GetMsgConfig(messageId)->spriteName, isLocked, offer, animated);
        RunIfSet(offer);
    }

    void ShowBuyPopup() {
        // The popup has taken the coins by then, so the chat is unlocked even if this window is gone.
        const Action unveil = Guarded(*this, [this] { ShowPhoto(true); });
        const auto onPurchase = [chatId = _container.chatId, unveil] {
            GetManager<PhotoManager>().UnlockChat(chatId);
            unveil();
        };
        Windows().Open(WindowsList::BuyPhotoPopup, {_photos->GetChatConfig(_container.chatId)->price, onPurchase});
    }

    Ref<GirlPhoto> photo;
    Ref<Label> girlText;
    Ref<Button> previousButton;
    Ref<Button> nextButton;

    GameManagerReference<PhotoManager> _photos;
    ChatContainer _container;
    int _currentIndex = 0;
};

}  // namespace

HOLLYFEN_COMPONENT(PhotoPreviewWindow);

}  // namespace hollyfen
