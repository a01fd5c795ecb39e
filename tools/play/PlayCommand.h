#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/async/Owner.h"
#include "core/math/Vec2.h"

namespace hollyfen {

class PlaySession;

/// What follows a command's name on its line. Taking what is not there throws.
class PlayArguments {
public:
    explicit PlayArguments(std::string_view text);

    bool IsEmpty() const { return _text.empty(); }
    std::string Word();
    float Number();
    Seconds Time() { return Seconds(Number()); }
    /// "1280x720".
    Vec2 Size();
    /// Whether the next word is the first of the two that it may be.
    bool Either(std::string_view first, std::string_view second);
    /// All that is left, blanks included.
    std::string Rest();

private:
    std::string_view _text;
};

/// One verb of the play scripts.
struct PlayCommand {
    /// One or two words: "tap", "until scene".
    std::string name;
    std::string parameters;
    std::string help;
    /// Fails by throwing. A command has this or `answer`.
    std::function<void(PlaySession&, PlayArguments&)> run;
    /// For the commands that begin with "get", which `expect` can then check.
    std::function<std::string(PlaySession&, PlayArguments&)> answer;
};

/// The table of commands. Each file in commands/ adds its own by defining one of these.
class PlayCommands {
public:
    PlayCommands(std::initializer_list<PlayCommand> commands);

    /// Runs one line, and gives its answer if it has one.
    static std::optional<std::string> Run(PlaySession& session, std::string_view line);
    static std::string Help();

private:
    static std::map<std::string, PlayCommand>& Table();
};

}  // namespace hollyfen
