#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "core/io/TemporaryFolder.h"
#include "play/PlaySession.h"

namespace hollyfen {

/// The whole game in this process, on the shipped assets and an empty data folder, driven by the commands of the play
/// scripts. An error in the log fails the test unless it takes it from the session.
///
///     Launch();
///     Play("tap SpinButton \n until idle");
///     EXPECT_EQ(Get("Energy"), "24");
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    /// On to the main screen, with privacy accepted and the tutorial done.
    void Launch();
    /// Stops at the first frame of a player's very first start.
    void LaunchAsNewPlayer();

    /// Runs the lines of a script. A failure throws, with the line and what was on screen.
    void Play(std::string_view script);
    /// The answer of a "get" command.
    std::string Get(std::string_view what);

    /// Gives the next launch a file of the test's own in place of a shipped asset.
    void ReplaceAsset(const std::string& name, std::string_view content);

    TemporaryFolder folder;
    const std::filesystem::path dataFolder = folder / "data";
    PlaySession session;
};

}  // namespace hollyfen
