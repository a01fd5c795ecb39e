#include "app/DesktopLinks.h"

#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hollyfen {

bool OpenOnDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string link = url;
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace hollyfen
