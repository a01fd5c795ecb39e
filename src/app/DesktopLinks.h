#pragma once

#include <string>

namespace hollyfen {

/// Hands a link to the desktop's browser or mail program, without a shell. False when nothing could be started.
bool OpenOnDesktop(const std::string& url);

}  // namespace hollyfen
