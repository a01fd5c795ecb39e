/*
 * Describes a desktop computer from uname, the locale variables and an identifier file in the data
 * folder. Detect gathers these once into a Device, and RequestTracking later changes only the
 * tracking status.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string_view>

#include <fmt/core.h>
#include <sys/utsname.h>

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/text/Strings.h"

namespace hollyfen {
namespace {

std::string LoadOrMakeIdentifier(const std::filesystem::path& file) {
    // A missing file and a blank one are treated alike: both lead to a new identifier.
    if (const auto stored = Files::Exists(file) ? Files::Read(file) : ""; !IsBlank(stored)) {
        return std::string(Trim(stored));
    }
    // Not the game's random source: a seeded run must not make an identifier that somebody can guess.
    std::random_device entropy;
    // Four 32-bit numbers, each padded to eight hex digits, always give 32 characters.
    std::string identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // The start-up explains an unwritable data folder to the player, so the game has to get that far.
    LogFailure([&] {
        // The file has to exist before its permissions can be narrowed to the owner. If writing
        // fails, this run still gets its identifier, but the next start makes another.
        Files::Replace(file, identifier);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    });
    return identifier;
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides alone: LC_ALL=C gives English even
        // when LANG is es_ES.UTF-8.
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0') {
            return std::string_view(locale).starts_with("es") ? "Spanish" : "English";
        }
    }
    return "English";
}

std::string SystemMoneyLocale() {
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0') {
            return locale;
        }
    }
    return "";
}

}  // namespace

Device Device::Detect(const std::filesystem::path& dataFolder) {
    utsname system{};
    uname(&system);
    return {.identifier = LoadOrMakeIdentifier(dataFolder / "device-id"),
            .model = fmt::format("Desktop ({})", system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .language = SystemLanguage(),
            .moneyLocale = SystemMoneyLocale(),
            .dataFolder = dataFolder,
            .appVersion = HOLLYFEN_VERSION};
}

TrackingStatus Device::RequestTracking() {
    // Only an open question turns into Denied; a status set beforehand, such as Authorized, is
    // returned unchanged.
    if (trackingStatus == TrackingStatus::NotDetermined) {
        trackingStatus = TrackingStatus::Denied;
    }
    return trackingStatus;
}

}  // namespace hollyfen
