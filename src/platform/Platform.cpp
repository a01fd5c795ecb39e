/*
 * Builds the services in the order in which Platform declares them, because later ones use earlier
 * ones: the device gives the data folder, the stored settings feed the translation, and the store
 * front feeds the store.
 */
#include "platform/Platform.h"

#include "platform/ads/PlaceholderVideo.h"

namespace hollyfen {

Platform::Platform(Device thisDevice, Links::Opener openLink)
    : device(std::move(thisDevice)),
      buildSettings(BuildSettings::Load()),
      storedSettings(device->dataFolder / "preferences.json"),
      saveFile(device->dataFolder),
      links(std::move(openLink)),
      translation(*storedSettings, device->language),
      bundles(*device, BundleStore::ReadCatalogue()),
      ads(&PlaceholderVideo::Play),
      notifications(device->dataFolder),
      analytics(device->dataFolder),
      storeFront(ProductCatalog::Load(), device->dataFolder, LocaleMoneyStyle(device->moneyLocale)),
      store(*storeFront) {}

}  // namespace hollyfen
