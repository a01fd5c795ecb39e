/*
 * Holds an exclusive `flock` on the folder itself, through a descriptor that stays open for the
 * object's life.
 */
#include "app/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/Errors.h"

namespace hollyfen {
namespace {

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // A browser that the game starts must not inherit the lock.
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : _descriptor(OpenFolder(folder)) {
    // Throws only when the lock is held elsewhere; after other failures the game goes on. No
    // destructor runs after the throw, so the descriptor is closed first.
    if (_descriptor >= 0 && ::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_descriptor);
        throw Error("the game is already running on " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

}  // namespace hollyfen
