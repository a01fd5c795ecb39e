#include "play/Script.h"

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {

void RunScript(PlaySession& session, std::istream& script, std::string_view name, std::ostream& answers, bool strict) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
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
