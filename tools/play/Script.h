#pragma once

#include <istream>
#include <ostream>
#include <string_view>

namespace hollyfen {

class PlaySession;

/// Runs a script line by line, writing each answer to `answers`; blank lines and those that start with # are skipped.
/// Throws at the first failure, with the line and what was on screen. When `strict`, a logged error is a failure.
void RunScript(PlaySession& session, std::istream& script, std::string_view name, std::ostream& answers, bool strict);

}  // namespace hollyfen
