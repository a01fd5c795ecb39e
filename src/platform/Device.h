#pragma once

#include <filesystem>
#include <string>

#include "core/Ambient.h"

namespace hollyfen {

enum class DevicePlatform { Desktop, Android, IPhone };

/// The player's answer to the system's question whether the game may track them.
enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// What the game knows of the machine it runs on, and the little that it asks of it. Tests set the fields directly.
struct Device {
    static Device& Current() { return Ambient<Device>::Get(); }

    /// Describes this computer. The identifier is made at the first start, and has a file of its own in the data
    /// folder, because the save and the stored settings both get wiped.
    static Device Detect(const std::filesystem::path& dataFolder);

    /// Asks the player unless they have answered before. A desktop has no such prompt and never allows tracking.
    TrackingStatus RequestTracking();

    /// Logs the player in, so it must never reach the log.
    std::string identifier;
    DevicePlatform platform = DevicePlatform::Desktop;
    std::string model;
    std::string operatingSystem;
    /// The system language's English name, such as "Spanish".
    std::string language = "English";
    /// The system locale that writes money, such as "en_GB.UTF-8"; empty when the system names none.
    std::string moneyLocale;
    std::filesystem::path dataFolder;
    std::string appVersion;
    bool isDebugBuild = false;
    bool isOnline = true;
    TrackingStatus trackingStatus = TrackingStatus::NotDetermined;
    std::string advertisingIdentifier = "00000000-0000-0000-0000-000000000000";

    // Set by the game; the application obeys them after each frame.
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    bool quitRequested = false;
};

}  // namespace hollyfen
