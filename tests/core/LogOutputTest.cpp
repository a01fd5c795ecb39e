/*
 * Runs LogOutput into a temporary folder, with a temporary file as its terminal, and checks what
 * lands in each. LoggedRun ties the two together: lines go in through the global Log calls while
 * its output is alive, and End destroys the output before it reads the terminal back. The log
 * files are read after End, when the run has finished with them. Each test declares its folder
 * before the run, so the folder outlives it.
 */
#include <cstdio>
#include <string>

#include <gmock/gmock.h>

#include "core/LogOutput.h"
#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"

namespace hollyfen {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// A run of the game's log into a temporary folder, with what reached the terminal.
struct LoggedRun {
    // The bound on the file defaults to 1 MiB, far more than these tests write, so it matters just
    // where a test passes a smaller one.
    explicit LoggedRun(const std::filesystem::path& folder, bool verbose = false, std::uintmax_t maxFileSize = 1 << 20)
        : terminal(std::tmpfile()),
          output(std::in_place,
                 LogOutput::Options{
                     .folder = folder, .verbose = verbose, .terminal = terminal, .maxFileSize = maxFileSize}) {}
    ~LoggedRun() { std::fclose(terminal); }
    // A copy would close the same terminal a second time.
    LoggedRun(const LoggedRun&) = delete;
    LoggedRun& operator=(const LoggedRun&) = delete;

    /// Ends the run, and gives what it showed on the terminal.
    std::string End() {
        // The output has to end first, so that whatever it still writes while closing is in the
        // terminal file before that is read.
        output.reset();
        std::rewind(terminal);
        std::string text;
        // The character is kept as an int, because in a char the byte 0xFF could not be told from
        // EOF.
        for (int c = std::fgetc(terminal); c != EOF; c = std::fgetc(terminal)) {
            text += static_cast<char>(c);
        }
        return text;
    }

    // Has to be declared before output: members are initialised in the order of declaration, and
    // the options of output take this file.
    std::FILE* terminal;
    std::optional<LogOutput> output;
};

TEST(LogOutput, TheTerminalShowsEachWarningOnceWithItsCountAndTheFileHoldsEverything) {
    const TemporaryFolder folder;
    LoggedRun run(folder.Path());
    for (int i = 0; i < 3; ++i) {
        Log::Warning("Try reconnect after {} sec", 1);
        Log::Info("BLOCK SET");
    }
    Log::Error("broken");
    Log::Warning("Try reconnect after {} sec", 2);

    // Equal warnings are judged by their finished text, not by their pattern, so "1 sec" and "2
    // sec" are shown separately. Of the three equal ones the first is shown at once and the two
    // held back are told as a count at the end. Info lines do not reach the terminal.
    EXPECT_EQ(run.End(),
              "warning: Try reconnect after 1 sec\n"
              "error: broken\n"
              "warning: Try reconnect after 2 sec\n"
              "warning: Try reconnect after 1 sec (2 more times)\n");
    const std::string file = Files::Read(folder / LogOutput::FileName);
    EXPECT_THAT(file, AllOf(HasSubstr(" info: BLOCK SET\n"), HasSubstr(" error: broken\n"),
                            EndsWith(" warning: Try reconnect after 2 sec\n")));
    // Three warnings, three info lines, the error and the last warning make 8 lines, so the file
    // holds the repeats themselves and no line with a count.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 8);
}

TEST(LogOutput, VerboseShowsEveryLineOnTheTerminal) {
    const TemporaryFolder folder;
    LoggedRun run(folder.Path(), true);
    Log::Info("BLOCK SET");
    Log::Info("BLOCK SET");
    Log::Warning("late");
    EXPECT_EQ(run.End(), "info: BLOCK SET\ninfo: BLOCK SET\nwarning: late\n");
}

TEST(LogOutput, TheFileStopsAtItsBoundAndTheNextRunKeepsItAsThePreviousOne) {
    const TemporaryFolder folder;
    {
        LoggedRun first(folder.Path(), false, 400);
        // A hundred lines of at least 14 bytes each come to well over the bound of 400.
        for (int i = 0; i < 100; ++i) {
            Log::Info("line {}", i);
        }
        first.End();
    }
    const std::string firstFile = Files::Read(folder / LogOutput::FileName);
    // The 120 bytes above the bound leave room for the closing line that the next check looks for.
    EXPECT_LE(firstFile.size(), 400 + 120);
    EXPECT_THAT(firstFile, AllOf(HasSubstr("line 0\n"), Not(HasSubstr("line 99")),
                                 EndsWith("the rest of this run is left out.\n")));

    // Starting a second run in the same folder moves the first run's file to PreviousFileName.
    LoggedRun second(folder.Path());
    Log::Info("second run");
    EXPECT_EQ(second.End(), "");
    EXPECT_EQ(Files::Read(folder / LogOutput::PreviousFileName), firstFile);
    EXPECT_THAT(Files::Read(folder / LogOutput::FileName), EndsWith(" info: second run\n"));
}

TEST(LogOutput, AFolderThatTakesNoFileIsToldAndTheTerminalStillShowsWarnings) {
    const TemporaryFolder folder;
    // A regular file stands where the folder should be, so no log file can be created below it.
    Files::Write(folder / "file", "");
    LoggedRun run(folder / "file");
    Log::Warning("still shown");
    EXPECT_THAT(run.End(), AllOf(HasSubstr("warning: The log cannot be written to "), HasSubstr("still shown\n")));
}

TEST(LogOutput, LinesAfterTheEndGoBackToWhereTheyWentBefore) {
    const TemporaryFolder folder;
    std::string captured;
    // Installed before the run and outliving it: the run takes over the lines while it lasts, and
    // they return here afterwards.
    const Log::Capture before([&](LogLevel /*level*/, std::string_view line) { captured += line; });
    {
        LoggedRun run(folder.Path());
        Log::Info("inside");
        run.End();
    }
    Log::Info("after");
    EXPECT_EQ(captured, "after");
}

TEST(LogOutput, ALinkInThePlaceOfTheLogIsNotFollowedOutOfTheFolder) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // Both links point at files that do not exist, so writing through one of them would create its
    // target outside the data folder.
    fs::create_symlink(folder / "outside.txt", data / LogOutput::FileName);
    fs::create_symlink(folder / "outside-previous.txt", data / LogOutput::PreviousFileName);
    {
        LoggedRun run(data);
        Log::Info("kept inside");
        EXPECT_EQ(run.End(), "");
    }
    // symlink_status looks at the path itself and does not follow a link, so the check on the
    // log's own name proves that a real file has replaced the link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "outside.txt")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "outside-previous.txt")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / LogOutput::FileName)));
    EXPECT_THAT(Files::Read(data / LogOutput::FileName), HasSubstr("kept inside"));
}

}  // namespace
}  // namespace hollyfen
