#pragma once

#include "core/io/TemporaryFolder.h"
#include "engine/assets/Assets.h"
#include "platform/Installed.h"
#include "platform/Platform.h"

namespace hollyfen {

/// The game's own assets, and the platform of an English desktop that is online and has an empty data folder.
struct TestPlatform {
    TemporaryFolder dataFolder;
    Installed<Assets> assets{"assets"};
    Platform services{Device{.identifier = "test-device", .dataFolder = dataFolder.Path(), .appVersion = "1.0.0"}};
};

}  // namespace hollyfen
