#include <optional>

#include "engine/ui/Image.h"
#include "game/collection/mail/MessageManager.h"
#include "game/common/MailSignals.h"
#include "game/common/ui/BadgePulse.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// The mark on the mail entry while some letter is unread or holds a gift to take. It beats while it shows.
class MailNotification final : public Component {
public:
    void Describe(Fields& fields) override { fields("_image", _image); }

private:
    void OnCreated() override {
        Signals::Subscribe<UnreadMailAvailableSignal>(
            *this, [this](const UnreadMailAvailableSignal& signal) { Show(signal.value); });
        const GameManagerReference<MessageManager> mail;
        Show(mail && mail->UnreadMailAvailable());
    }

    void OnActivated() override { _animation = BadgePulse(GetNode()); }

    void OnDeactivated() override {
        if (_animation) {
            _animation->Kill();
        }
        GetNode().SetScale(1.0F);
    }

    void Show(bool value) const { _image->GetNode().SetActive(value); }

    OptionalRef<Image> _image;
    std::optional<Sequence> _animation;
};

}  // namespace

HOLLYFEN_COMPONENT(MailNotification);

}  // namespace hollyfen
