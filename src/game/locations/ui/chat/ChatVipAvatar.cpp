/*
 * Adds the VIP level to an ordinary chat entry, and turns the entry grey and unclickable while the
 * chat has no photos.
 */
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/locations/ui/chat/ChatAvatar.h"

namespace hollyfen {
namespace {

/// The VIP club's chat in the list, which shows the player's level there.
class ChatVipAvatar final : public ChatAvatar {
public:
    void Describe(Fields& fields) override {
        ChatAvatar::Describe(fields);
        fields("text", text);
        fields("img", img);
    }

    void Init(const ChatContainer& container, Action onClick) override {
        // The base has to run first, as it moves the click action into the button and fills the
        // shared labels.
        ChatAvatar::Init(container, std::move(onClick));
        const bool hasPhotos = !container.messages.empty();
        text->SetActive(hasPhotos);
        text->SetText(std::to_string(GetManager<VipProgress>().CurrentLevel()));
        img->SetGrey(!hasPhotos);
        // An empty chat keeps its click action, but the button does not respond.
        onCollectionClick->SetInteractable(hasPhotos);
    }

private:
    Ref<Label> text;
    Ref<Image> img;
};

}  // namespace

HOLLYFEN_COMPONENT(ChatVipAvatar);

}  // namespace hollyfen
