#pragma once

#include <utility>

#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Installed.h"
#include "platform/Links.h"
#include "platform/SaveFile.h"
#include "platform/StoredSettings.h"
#include "platform/ads/PlaceholderAds.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/bundles/BundleStore.h"
#include "platform/notifications/FileNotifications.h"
#include "platform/store/DesktopStoreFront.h"
#include "platform/store/Store.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

/// Owns the device's services, and keeps each installed as its `Ambient` for as long as it exists. It needs the
/// assets and the scheduler to be in place first.
class Platform {
public:
    explicit Platform(Device thisDevice, Links::Opener openLink = {});

    Installed<Device> device;
    Installed<BuildSettings> buildSettings;
    Installed<StoredSettings> storedSettings;
    Installed<SaveFile> saveFile;
    Installed<Links> links;
    Installed<Translation> translation;
    Installed<BundleStore> bundles;
    Installed<PlaceholderAds, IRewardedAds> ads;
    Installed<FileNotifications, ILocalNotifications> notifications;
    FileAnalytics analytics;
    Installed<DesktopStoreFront> storeFront;
    Installed<Store> store;
};

}  // namespace hollyfen
