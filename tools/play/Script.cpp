#include "play/Script.h"

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

/// No command comes near this; a longer line is a file that is no script, or one with no line ends at all.
constexpr std::size_t LongestLine = 64 * 1024;

/// False at the end of the script. Raises an error for a line that is too long, without reading the rest of it.
bool ReadLine(std::istream& script, std::string& line) {
    line.clear();
    for (int character; (character = script.get()) != std::char_traits<char>::eof();) {
        if (character == '\n') {
            return true;
        }
        if (line.size() == LongestLine) {
            throw Error(fmt::format("the line is longer than {} characters", LongestLine));
        }
        line.push_back(static_cast<char>(character));
    }
    return !line.empty();
}

}  // namespace

void RunScript(PlaySession& session, std::istream& script, std::string_view name, std::ostream& answers, bool strict) {
    int number = 0;
    for (std::string text;;) {
        ++number;
        try {
            if (!ReadLine(script, text)) {
                break;
            }
        } catch (const Error& error) {
            throw Error(fmt::format("{}:{}: {}", name, number, error.what()));
        }
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            if (const auto answer = PlayCommands::Run(session, line)) {
                answers << *answer << std::endl;
            }
            if (strict) {
                session.FailOnLoggedError();
            }
        } catch (const std::exception& error) {
            throw Error(fmt::format("{}:{}: {}: {}\n{}", name, number, line, error.what(),
                                    session.IsRunning() ? Screen::Summary() : "  the game is not running"));
        }
    }
}

}  // namespace hollyfen
