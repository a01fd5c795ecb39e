#include "core/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace hollyfen {
namespace {

/// Asks for consent before the first start. Closing it in any way accepts, and runs the action that it was opened
/// with; refusing is leaving the game.
class PrivacyPolicyWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("exitButton", exitButton);
        fields("policyButton", policyButton);
        fields("termsButton", termsButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        if (exitButton) {
            exitButton->onClick.Add(*this, [] { Device::Current().quitRequested = true; });
        }
        policyButton->onClick.Add(*this, [] { Links::Current().Open(BuildSettings::Current().privacyPolicyLink); });
        termsButton->onClick.Add(*this, [] { Links::Current().Open(BuildSettings::Current().termsLink); });
        _onCloseClicked = args.GetOr<Action>(0);
    }

private:
    void OnCloseRequested() override {
        Log::Info("PrivacyPolicyWindow CLOSE!!!!!!!!");
        RunIfSet(_onCloseClicked);
        AnimatedWindow::OnCloseRequested();
    }

    OptionalRef<Button> exitButton;
    Ref<Button> policyButton;
    Ref<Button> termsButton;
    Action _onCloseClicked;
};

}  // namespace

HOLLYFEN_COMPONENT(PrivacyPolicyWindow);

}  // namespace hollyfen
