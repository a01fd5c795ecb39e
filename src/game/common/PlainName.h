#pragma once

#include <string>
#include <string_view>

namespace hollyfen {

/// A name that a player chose, as plain text for a label: one line, in which no colour, size or sprite tag is read.
/// Every screen that shows a username or display name from the server passes it through here.
std::string PlainName(std::string_view name);

/// A name as a label shows it: plain, and past `MaxShownLength` characters cut short with an ellipsis, so that no name
/// runs out of its place on any screen. Only for showing: a name that is kept or sent stays whole.
std::string ShownName(std::string_view name);
inline constexpr std::size_t MaxShownLength = 16;

}  // namespace hollyfen
