/*
 * Wraps a play session for tests: options are set before a launch, and scripts and queries then
 * run against that same session. Its data and replaced assets lie in a temporary folder.
 */
#include "support/game/GameTest.h"

#include <sstream>

#include "core/io/Files.h"
#include "play/PlayCommand.h"
#include "play/Script.h"

namespace hollyfen {

GameTest::GameTest()
    : session({.launch = {.dataFolder = dataFolder, .assetFolder = "assets"}, .logFrom = std::nullopt}) {}

// Quits first, so errors logged while quitting are checked too.
GameTest::~GameTest() {
    session.Quit();
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
}

void GameTest::Launch() {
    session.Options().skipIntro = true;
    session.Launch();
}

void GameTest::LaunchAsNewPlayer() {
    session.Options().skipIntro = false;
    session.Launch();
}

void GameTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::ostringstream answers;
    RunScript(session, lines, "script", answers, false);
}

std::string GameTest::Get(std::string_view what) {
    return PlayCommands::Run(session, "get " + std::string(what)).value();
}

void GameTest::ReplaceAsset(const std::string& name, std::string_view content) {
    namespace fs = std::filesystem;
    // A reference, so assigning the copy's path below changes what the next launch reads.
    fs::path& assets = session.Options().launch.assetFolder;
    // A copy, since the game follows no link out of its assets.
    if (const fs::path copy = folder / "assets"; assets != copy) {
        // Copied for the first replacement only; later ones find the path already switched and
        // keep the earlier replacements.
        fs::copy(assets, copy, fs::copy_options::recursive);
        assets = copy;
    }
    Files::Remove(assets / name);
    Files::Write(assets / name, content);
}

}  // namespace hollyfen
