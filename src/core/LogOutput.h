#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Log.h"

namespace hollyfen {

/// Where a played game's log goes while this object lives: every line to a file in the data folder, and the warnings
/// and errors to the terminal, each distinct line once. The previous run's file is kept beside this run's.
class LogOutput {
public:
    static constexpr std::string_view FileName = "hollyfen.log";
    static constexpr std::string_view PreviousFileName = "hollyfen.previous.log";
    /// Past this, the rest of the run is left out of the file, so that a game left running for days fills no disk.
    static constexpr std::uintmax_t MaxFileSize = 16 << 20;

    struct Options {
        std::filesystem::path folder;
        /// Shows the info lines on the terminal as well, and every repetition.
        bool verbose = false;
        std::FILE* terminal = stderr;
        std::uintmax_t maxFileSize = MaxFileSize;
    };

    /// A file that cannot be made is told on the terminal, and the game goes on without it.
    explicit LogOutput(Options options);
    /// Tells how often each line shown on the terminal came again.
    ~LogOutput();
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

private:
    void Write(LogLevel level, std::string_view line);
    void WriteToFile(LogLevel level, std::string_view line);
    void WriteToTerminal(LogLevel level, std::string_view line);
    void OpenFile();

    Options _options;
    std::FILE* _file = nullptr;
    std::uintmax_t _written = 0;
    /// How many times each line shown on the terminal has come again since.
    std::map<std::string, int, std::less<>> _repeats;
    std::optional<Log::Capture> _capture;
};

}  // namespace hollyfen
