#pragma once

#include <string>
#include <string_view>

namespace hollyfen {

/// A name that a player chose, as plain text for a label: one line, in which no colour, size or sprite tag is read.
/// Every screen that shows a username or display name from the server passes it through here.
std::string PlainName(std::string_view name);

}  // namespace hollyfen
