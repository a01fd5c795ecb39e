#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "app/DesktopLinks.h"
#include "app/FolderLock.h"
#include "app/Folders.h"
#include "app/GameWindow.h"
#include "core/Errors.h"
#include "core/LogOutput.h"
#include "core/text/CommandLine.h"
#include "engine/audio/AudioOutput.h"
#include "platform/server/ServerAddress.h"

namespace hollyfen {
namespace {

constexpr Vec2 WindowSize{1280.0F, 720.0F};

constexpr const char* Usage = R"(usage: hollyfen [--data DIR] [--server local|none|URL] [--verbose] [--developer]

  --data DIR   where the save, the settings and the log live (default: ~/.local/share/hollyfen)
  --server     "local", the default, is the server inside the game; "none" plays without one
  --verbose    show the whole log here, and not only its warnings and errors
  --developer  a developer's game: its options panel (F2, or three quick taps in the top left corner), its test keys
               and the server's debug commands
  --help       show this text
  --version    show the version
)";

LaunchOptions ReadOptions(CommandLine& arguments) {
    const auto data = arguments.TakeValue("--data");
    const auto server = arguments.TakeValue("--server");
    const bool developer = arguments.TakeFlag("--developer");
    arguments.Finish();
    // A mistyped address is the player's to mend, and is told before a window opens.
    if (server && *server != "local" && *server != "none") {
        ServerAddress::Parse(*server);
    }
    return {.dataFolder = data ? std::filesystem::path(*data) : DefaultDataFolder(),
            .assetFolder = FindAssetFolder(),
            .server = server.value_or("local"),
            .developer = developer,
            .openLink = OpenOnDesktop};
}

/// Names the windowing system to use. Without a display the game says so in its one line, which the windowing
/// libraries would otherwise precede with lines of their own; without Wayland's name they would try it all the same.
void ChooseDisplay() {
    const bool hasX = std::getenv("DISPLAY") != nullptr;
    const bool hasWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasX && !hasWayland) {
        throw Error("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (!hasWayland) {
        ::setenv("SDL_VIDEODRIVER", "x11", 0);
    }
}

void Play(const LaunchOptions& options, bool verbose) {
    GameWindow::CatchStopSignals();
    ChooseDisplay();
    const FolderLock lock(options.dataFolder);
    // Only the game that holds the folder may put its log there, and the previous run's beside it.
    const LogOutput log({.folder = options.dataFolder, .verbose = verbose});
    Display display(Display::Kind::Window, WindowSize, "Hollyfen");
    const auto audio = AudioOutput::OpenDevice();
    std::optional<Ambient<AudioOutput>::Scope> audible;
    if (audio) {
        audible.emplace(*audio);
    }
    SystemClock clock;
    SeededRandom random(SeededRandom::FreshSeed());
    Application application(options, clock, random);
    GameWindow(display, application).Run();
}

}  // namespace
}  // namespace hollyfen

int main(int argc, char** argv) {
    using namespace hollyfen;
    try {
        CommandLine arguments(argc, argv);
        if (arguments.TakeFlag("--help")) {
            fmt::print("{}", Usage);
        } else if (arguments.TakeFlag("--version")) {
            fmt::print("Hollyfen {}\n", HOLLYFEN_VERSION);
        } else {
            const bool verbose = arguments.TakeFlag("--verbose");
            Play(ReadOptions(arguments), verbose);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "hollyfen: {}\n", error.what());
        return 1;
    }
}
