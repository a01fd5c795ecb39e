#include "core/Log.h"
#include "engine/ui/Button.h"
#include "game/server/ApplicationUpdatesManager.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace hollyfen {
namespace {

/// Makes the button on its node open the game's page in the platform's store. A desktop has no store, and opens the
/// page that the server names for the newer version.
class AppUpdateButton final : public Component {
    void OnCreated() override { GetNode().Require<Button>().onClick.Add(*this, &AppUpdateButton::OpenStorePage); }

    void OpenStorePage() const {
        const BuildSettings& settings = BuildSettings::Current();
        switch (Device::Current().platform) {
            case DevicePlatform::Android:
                Links::Current().Open(settings.androidStoreLink);
                break;
            case DevicePlatform::IPhone:
                Links::Current().Open(settings.iosStoreLink);
                break;
            case DevicePlatform::Desktop:
                if (const std::string& link = ApplicationUpdatesManager::UpdateLink(); !link.empty()) {
                    Links::Current().Open(link);
                } else {
                    Log::Warning("[AppUpdateButton] The server names no page for the newer version");
                }
                break;
        }
    }
};

}  // namespace

HOLLYFEN_COMPONENT(AppUpdateButton);

}  // namespace hollyfen
