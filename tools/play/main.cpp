// hollyfen-play: the real game without a window, driven by a script. docs/play-scripts.md tells how.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "app/FolderLock.h"
#include "app/Folders.h"
#include "core/io/TemporaryFolder.h"
#include "core/text/CommandLine.h"
#include "core/text/Strings.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Script.h"

namespace hollyfen {
namespace {

// The list from PlayCommands::Help() is printed straight after this text, which is why it ends
// with a heading.
constexpr const char* Usage = R"(usage: hollyfen-play [OPTION...] [SCRIPT]

Reads standard input when there is no SCRIPT.

  --data DIR                   the data folder (default: a fresh temporary one)
  --assets DIR                 the asset folder
  --seed N                     the same seed gives the same run (default: 1)
  --now 2026-03-02T10:00:00    the local time at the start
  --size 1280x720              the screen, in pixels
  --server local|none|URL      the game server (default: the embedded one)
  --skip-intro                 begin on the main screen, with privacy accepted and the tutorial done
  --developer                  a developer's game: its options panel, test keys and the server's debug commands
  --bare                       do not start the game: an empty stage for "show"
  --strict                     fail when the game logs an error
  --quiet                      log warnings and errors only
  --threads                    do the workers' jobs on their own threads, as the game does, rather than at once on
                               the main one: frames come far quicker than in real time, so what the workers prepare
                               comes many frames later, and a run no longer repeats exactly

Commands:
)";

// Takes the options it knows out of the command line and leaves the rest to Play, which reads
// --strict and the script's name and then calls Finish. A new option has to be taken before that
// call. The scratch folder only lends its path, so it must outlive the session that uses it.
PlayOptions ReadOptions(CommandLine& arguments, const TemporaryFolder& scratch) {
    PlayOptions options;
    options.launch.assetFolder = arguments.TakeValue("--assets").value_or("");
    options.launch.dataFolder = arguments.TakeValue("--data").value_or(scratch.Path());
    options.launch.server = arguments.TakeValue("--server").value_or(options.launch.server);
    if (const auto seed = arguments.TakeValue("--seed")) {
        // Parsed as a signed number and then converted, so -1 is accepted and becomes the largest
        // 64-bit seed.
        options.seed = static_cast<std::uint64_t>(ParseInt64(*seed));
    }
    if (const auto now = arguments.TakeValue("--now")) {
        options.now = DateTime::Parse(*now);
    }
    if (const auto size = arguments.TakeValue("--size")) {
        // Borrows the parser of script commands, so a size is written the same way here as in a
        // script.
        options.screenSize = PlayArguments(*size).Size();
    }
    options.skipIntro = arguments.TakeFlag("--skip-intro");
    options.bare = arguments.TakeFlag("--bare");
    options.launch.developer = arguments.TakeFlag("--developer");
    options.logFrom = arguments.TakeFlag("--quiet") ? LogLevel::Warning : LogLevel::Info;
    options.threads = arguments.TakeFlag("--threads");
    return options;
}

void Play(CommandLine& arguments) {
    // Declared first so that it is destroyed last, after the session and the lock that may be
    // using its path. It is made even when --data names another folder.
    const TemporaryFolder scratch;
    PlayOptions options = ReadOptions(arguments, scratch);
    const bool strict = arguments.TakeFlag("--strict");
    // Taken after the options, so that the value of one, such as the 5 in "--seed 5", is not
    // mistaken for the script.
    const auto file = arguments.TakeOperand();
    // A mistyped option is the first thing to tell, before whatever it may have kept from being found.
    arguments.Finish();
    if (options.launch.assetFolder.empty()) {
        options.launch.assetFolder = FindAssetFolder();
    }
    // Locked before the session exists and released after it is gone, since locals are destroyed
    // in reverse order. It also has to read the path before the options are moved away on the next
    // line.
    const FolderLock lock(options.launch.dataFolder);
    PlaySession session(std::move(options));
    // A script may come from a pipe as well as from a file.
    std::ifstream script;
    // The script is opened before the launch, so that a wrong name fails without starting the
    // game.
    if (file) {
        // A folder opens like a file, and then reads as if it were empty.
        if (std::filesystem::is_directory(*file)) {
            throw Error("cannot read the script " + *file + ": it is a folder");
        }
        script.open(*file);
        if (!script) {
            throw Error("cannot read the script " + *file);
        }
    }

    session.Launch();
    // Without a file, the script is read from standard input and goes by the name "input".
    RunScript(session, file ? script : std::cin, file.value_or("input"), std::cout, strict);
    session.Quit();
    // Asked after Quit, so that errors logged while the game shuts down count as well.
    if (strict) {
        session.FailOnLoggedError();
    }
}

}  // namespace
}  // namespace hollyfen

// Help is answered without creating a session or locking a folder. A failure thrown as a standard
// exception becomes one line on the error stream and exit code 1; reaching the end of main gives
// 0. By the time the message is printed, Play's locals are already destroyed, so the lock is
// released.
int main(int argc, char** argv) {
    using namespace hollyfen;
    try {
        CommandLine arguments(argc, argv);
        if (arguments.TakeFlag("--help")) {
            fmt::print("{}{}", Usage, PlayCommands::Help());
        } else {
            Play(arguments);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "hollyfen-play: {}\n", error.what());
        return 1;
    }
}
