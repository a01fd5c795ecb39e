#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Ambient.h"

namespace hollyfen {

class Fields;

/// The hosts, keys, links and ad ids that this build was set up with, from assets/settings.json.
struct BuildSettings {
    static BuildSettings& Current() { return Ambient<BuildSettings>::Get(); }

    /// Raises an error that names the file when it is missing or broken.
    static BuildSettings Load();

    void Describe(Fields& fields);

    std::string productionHost;
    std::string developmentHost;
    std::string serverScheme;
    int serverPort = 0;
    std::string serverKey;
    std::string balancerAddress;
    /// Where newer configurations are published; may be empty.
    std::string remoteConfigAddress;

    std::string adSdkKey;
    std::string androidAdUnit;
    std::string iosAdUnit;
    std::vector<std::string> adTestDevices;

    std::string androidAttributionToken;
    std::string iosAttributionToken;
    /// By event name.
    std::map<std::string, std::string> attributionEventTokens;
    std::string androidAnalyticsAppKey;
    std::string androidAnalyticsSecretKey;
    std::string iosAnalyticsAppKey;
    std::string iosAnalyticsSecretKey;

    std::string androidStoreLink;
    std::string iosStoreLink;
    std::string privacyPolicyLink;
    std::string termsLink;
    std::string supportAddress;
};

}  // namespace hollyfen
