#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace hollyfen {

enum class LogLevel { Info, Warning, Error };

/// The game's log. It may be written from any thread, and goes to standard error unless it is captured.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Takes every line until the end of the scope.
    class Capture {
    public:
        explicit Capture(Sink sink);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

    private:
        Sink _previous;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view line);
    static void WriteToStandardError(LogLevel level, std::string_view line);
};

/// Runs a callback on behalf of the frame loop: its failure is logged and the frame goes on.
template <class Callback>
void LogFailure(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}

}  // namespace hollyfen
