#include "app/DesktopLinks.h"

#include <array>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hollyfen {
namespace {

/// The openers that have been started and not yet seen to end. They are reaped at the next link rather than by a
/// thread of their own, so that nothing outlives the game; one that outlasts the game is the system's to reap.
std::vector<pid_t>& Openers() {
    static std::vector<pid_t> openers;
    return openers;
}

void ReapEndedOpeners() {
    std::erase_if(Openers(), [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool OpenOnDesktop(const std::string& url) {
    ReapEndedOpeners();
    std::string program = "xdg-open";
    std::string link = url;
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    Openers().push_back(child);
    return true;
}

}  // namespace hollyfen
