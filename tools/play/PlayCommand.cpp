/*
 * Matches a script line to a command by name, then hands that command the rest of the line to take
 * apart. Every PlayCommands object fills one shared table, which Run searches and Help prints.
 * PlayArguments shrinks its view of the line as words are taken, so Run can tell afterwards
 * whether something was left over.
 */
#include "play/PlayCommand.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/text/Strings.h"

namespace hollyfen {

// Only a view is kept, so the line must outlive this object.
PlayArguments::PlayArguments(std::string_view text) : _text(Trim(text)) {}

std::string PlayArguments::Word() {
    if (_text.empty()) {
        throw ArgumentError("an argument is missing");
    }
    // Without a blank, find gives npos and substr takes all that is left.
    std::string word(_text.substr(0, _text.find(' ')));
    _text = Trim(_text.substr(word.size()));
    return word;
}

float PlayArguments::Number() {
    return ParseFloat(Word());
}

Vec2 PlayArguments::Size() {
    const auto sides = Split(Word(), 'x');
    const Vec2 size = sides.size() == 2 ? Vec2{ParseFloat(sides[0]), ParseFloat(sides[1])} : Vec2{};
    // Written as a negation so that NaN, which fails these comparisons, is refused too.
    if (!(size.x >= 1.0F && size.y >= 1.0F && size.x <= 8192.0F && size.y <= 8192.0F)) {
        throw ArgumentError("a size is written like 1280x720");
    }
    return size;
}

bool PlayArguments::Either(std::string_view first, std::string_view second) {
    const std::string word = Word();
    if (word != first && word != second) {
        throw ArgumentError(fmt::format("expected {} or {}", first, second));
    }
    return word == first;
}

std::string PlayArguments::Rest() {
    return std::string(std::exchange(_text, {}));
}

PlayCommands::PlayCommands(std::initializer_list<PlayCommand> commands) {
    for (const PlayCommand& command : commands) {
        // If a name comes twice, emplace keeps the first command.
        Table().emplace(command.name, command);
    }
}

std::optional<std::string> PlayCommands::Run(PlaySession& session, std::string_view line) {
    // Backwards, "get text" comes before "get".
    for (auto entry = Table().rbegin(); entry != Table().rend(); ++entry) {
        const auto& [name, command] = *entry;
        // The added blank keeps "get" from matching a line such as "gets 5".
        if (line != name && !line.starts_with(name + ' ')) {
            continue;
        }
        PlayArguments arguments(line.substr(name.size()));
        std::optional<std::string> answer;
        if (command.answer) {
            answer = command.answer(session, arguments);
        } else {
            command.run(session, arguments);
        }
        // Only the command knows how many words it takes, so this is checked once it has run, and
        // its effects stand.
        if (!arguments.IsEmpty()) {
            throw ArgumentError(fmt::format("too many arguments for {} {}", name, command.parameters));
        }
        return answer;
    }
    throw ArgumentError("unknown command; --help lists them");
}

std::string PlayCommands::Help() {
    std::string help;
    for (const auto& [name, command] : Table()) {
        help += fmt::format("  {:<28} {}\n", name + ' ' + command.parameters, command.help);
    }
    return help;
}

std::map<std::string, PlayCommand>& PlayCommands::Table() {
    // Built at first use, so static objects in other files can add to it in whatever order they
    // are initialised.
    static std::map<std::string, PlayCommand> table;
    return table;
}

}  // namespace hollyfen
