#pragma once

#include <string>
#include <string_view>

namespace hollyfen {

/// What two names must differ in for players to tell them apart: the key under which a username is held. It is the
/// name in its compatibility form (NFKC's, for the Latin, Greek and Cyrillic letters and the symbols, widths and
/// styles that imitate them), without invisible characters and outer spaces, in capitals, and with the Greek and
/// Cyrillic capitals that look like Latin ones taken for those. An empty key is no name at all.
std::string NameKey(std::string_view name);

}  // namespace hollyfen
