/*
 * Sends each line to one sink shared by the whole process, or to standard error when there is
 * none. A capture keeps the sink it replaced, so nested captures must end in reverse order.
 */
#include "core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace hollyfen {
namespace {

// Recursive because `Write` holds it while the sink runs, and a sink may log in turn.
std::recursive_mutex logMutex;
Log::Sink logSink;

}  // namespace

Log::Capture::Capture(Sink sink) {
    const std::scoped_lock lock(logMutex);
    _previous = std::exchange(logSink, std::move(sink));
}

Log::Capture::~Capture() {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(_previous);
}

void Log::Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, line);
    } else {
        WriteToStandardError(level, line);
    }
}

void Log::WriteToStandardError(LogLevel level, std::string_view line) {
    static constexpr std::array Labels{"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", Labels.at(static_cast<std::size_t>(level)), line).c_str(), stderr);
}

}  // namespace hollyfen
