/*
 * Fills BuildSettings from a JSON asset, with Describe pairing each JSON name with its member.
 */
#include "platform/BuildSettings.h"

#include "core/records/Fields.h"
#include "engine/assets/JsonAsset.h"

namespace hollyfen {

// Gives a new value and leaves the installed one alone; Platform is what keeps the result as
// Current.
BuildSettings BuildSettings::Load() {
    return ReadJsonAsset<BuildSettings>("settings.json");
}

// The quoted names are the keys of settings.json, so changing one here needs the same change in
// the asset, while a member can be renamed freely. A new member also needs its own line here.
void BuildSettings::Describe(Fields& fields) {
    fields("productionHost", productionHost);
    fields("developmentHost", developmentHost);
    fields("serverScheme", serverScheme);
    fields("serverPort", serverPort);
    fields("serverKey", serverKey);
    fields("balancerAddress", balancerAddress);
    fields("remoteConfigAddress", remoteConfigAddress);
    fields("adSdkKey", adSdkKey);
    fields("androidAdUnit", androidAdUnit);
    fields("iosAdUnit", iosAdUnit);
    fields("adTestDevices", adTestDevices);
    fields("androidAttributionToken", androidAttributionToken);
    fields("iosAttributionToken", iosAttributionToken);
    fields("attributionEventTokens", attributionEventTokens);
    fields("androidAnalyticsAppKey", androidAnalyticsAppKey);
    fields("androidAnalyticsSecretKey", androidAnalyticsSecretKey);
    fields("iosAnalyticsAppKey", iosAnalyticsAppKey);
    fields("iosAnalyticsSecretKey", iosAnalyticsSecretKey);
    fields("androidStoreLink", androidStoreLink);
    fields("iosStoreLink", iosStoreLink);
    fields("privacyPolicyLink", privacyPolicyLink);
    fields("termsLink", termsLink);
    fields("supportAddress", supportAddress);
}

}  // namespace hollyfen
