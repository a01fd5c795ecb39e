#include "support/game/GameTest.h"

#include <sstream>

#include "core/io/Files.h"
#include "play/PlayCommand.h"
#include "play/Script.h"

namespace hollyfen {

GameTest::GameTest()
    : session({.launch = {.dataFolder = dataFolder, .assetFolder = "assets"}, .logFrom = std::nullopt}) {}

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
    fs::path& assets = session.Options().launch.assetFolder;
    if (const fs::path links = folder / "assets"; assets != links) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path link = links / entry.path().lexically_relative(assets);
            if (!entry.is_directory()) {
                fs::create_directories(link.parent_path());
                fs::create_symlink(fs::absolute(entry.path()), link);
            }
        }
        assets = links;
    }
    Files::Remove(assets / name);
    Files::Write(assets / name, content);
}

}  // namespace hollyfen
