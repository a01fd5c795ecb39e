#pragma once

#include <string>

namespace hollyfen {

/// The avatar window's choice, for every profile view to take.
struct ChangeAvatarSignal {
    std::string avatarName;
};

struct UserNameChangedSignal {
    std::string value;
};

struct UserAvatarChangedSignal {
    std::string value;
};

}  // namespace hollyfen
