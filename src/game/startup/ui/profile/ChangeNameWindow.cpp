#include "engine/ui/Button.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/startup/PlayerProfile.h"

namespace hollyfen {
namespace {

/// Invites the player, once, to choose the name that others will see. Its template holds a profile view.
class ChangeNameWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("acceptButton", acceptButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        acceptButton->onClick.Add(*this, &ChangeNameWindow::Close);
        PlayerProfile::NoteAskedForName();
    }

private:
    Ref<Button> acceptButton;
};

}  // namespace

HOLLYFEN_COMPONENT(ChangeNameWindow);

}  // namespace hollyfen
