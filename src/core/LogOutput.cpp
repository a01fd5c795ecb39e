/*
 * Takes the captured log and passes each line to the file and, depending on its level and on what
 * was shown before, to the terminal. The file is settled before the capture begins, and closed
 * after it ends. Nothing here locks: `Log` holds its mutex around the sink, which keeps lines from
 * several threads apart.
 */
#include "core/LogOutput.h"

#include <array>
#include <ctime>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace hollyfen {
namespace {

// Indexed by the value of `LogLevel`, so the order must follow the enum.
constexpr std::array Labels{"info", "warning", "error"};
constexpr std::string_view FullNote = "The log has reached its size limit: the rest of this run is left out.";

std::string_view Label(LogLevel level) {
    return Labels.at(static_cast<std::size_t>(level));
}

std::string LocalTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The part below a second, which `strftime` cannot give: 7 milliseconds end the stamp with
    // ".007".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return fmt::format("{}.{:03}", std::string_view(text.data(), length), millis);
}

}  // namespace

LogOutput::LogOutput(Options options) : _options(std::move(options)) {
    OpenFile();
    _capture.emplace([this](LogLevel level, std::string_view line) { Write(level, line); });
}

LogOutput::~LogOutput() {
    // Ending the capture waits for a line that is being written; after that no thread can reach
    // the counts or the file.
    _capture.reset();
    // A line shown once and logged three times more ends as "(3 more times)"; one that never came
    // again is not repeated here.
    for (const auto& [line, repeats] : _repeats) {
        if (repeats > 0) {
            std::fputs(fmt::format("{} ({} more {})\n", line, repeats, repeats == 1 ? "time" : "times").c_str(),
                       _options.terminal);
        }
    }
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

void LogOutput::OpenFile() {
    const std::filesystem::path current = _options.folder / FileName;
    std::error_code failure;
    std::filesystem::create_directories(_options.folder, failure);
    // A link in its place is neither followed nor kept, as it could lead anywhere.
    const std::filesystem::file_status found = std::filesystem::symlink_status(current, failure);
    if (std::filesystem::is_symlink(found)) {
        std::filesystem::remove(current, failure);
    } else if (std::filesystem::exists(found)) {
        // The rename replaces an older file of that name, so only one previous run is kept.
        std::filesystem::rename(current, _options.folder / PreviousFileName, failure);
    }
    // Like the save, the log is the player's alone, and a new file: whatever took its place since is not written to.
    const int descriptor = ::open(current.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    _file = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
    // `fdopen` takes over the descriptor only when it succeeds; otherwise it is still ours to
    // close.
    if (_file == nullptr && descriptor >= 0) {
        ::close(descriptor);
    }
    if (_file == nullptr) {
        WriteToTerminal(LogLevel::Warning, fmt::format("The log cannot be written to {}", current.string()));
    }
}

void LogOutput::Write(LogLevel level, std::string_view line) {
    WriteToFile(level, line);
    if (_options.verbose) {
        std::fputs(fmt::format("{}: {}\n", Label(level), line).c_str(), _options.terminal);
    } else if (level != LogLevel::Info) {
        WriteToTerminal(level, line);
    }
}

void LogOutput::WriteToFile(LogLevel level, std::string_view line) {
    if (_file == nullptr || _written > _options.maxFileSize) {
        return;
    }
    std::string text = fmt::format("{} {}: {}\n", LocalTimestamp(), Label(level), line);
    _written += text.size();
    // The line that crosses the limit gives way to the note, but its size stays counted. With a
    // limit of 100 and 90 written, a line of 20 makes 110: the note is written, and the check
    // above drops every later line.
    if (_written > _options.maxFileSize) {
        text = fmt::format("{} {}: {}\n", LocalTimestamp(), Label(LogLevel::Warning), FullNote);
    }
    std::fputs(text.c_str(), _file);
    // Flushed line by line, so that a crash does not take the last lines with it.
    std::fflush(_file);
}

void LogOutput::WriteToTerminal(LogLevel level, std::string_view line) {
    std::string text = fmt::format("{}: {}", Label(level), line);
    // The key includes the label, so the same text as a warning and as an error is shown twice.
    // The count starts at 0 because the first showing is no repetition.
    if (const auto [shown, isNew] = _repeats.try_emplace(std::move(text), 0); !isNew) {
        ++shown->second;
    } else {
        std::fputs((shown->first + "\n").c_str(), _options.terminal);
    }
}

}  // namespace hollyfen
