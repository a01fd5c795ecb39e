#include "engine/ui/Button.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace hollyfen {
namespace {

/// Makes the button on its node open the game's page in the platform's store.
class AppUpdateButton final : public Component {
    void OnCreated() override { GetNode().Require<Button>().onClick.Add(*this, &AppUpdateButton::OpenStorePage); }

    void OpenStorePage() const {
        const BuildSettings& settings = BuildSettings::Current();
        const bool onAndroid = Device::Current().platform == DevicePlatform::Android;
        Links::Current().Open(onAndroid ? settings.androidStoreLink : settings.iosStoreLink);
    }
};

}  // namespace

HOLLYFEN_COMPONENT(AppUpdateButton);

}  // namespace hollyfen
