#pragma once

#include <filesystem>

namespace hollyfen {

/// Keeps a data folder to one running game. Two would each save their own progress over the other's every few seconds.
/// The system frees the lock however the process ends.
class FolderLock {
public:
    /// Throws when another game has the folder. One that cannot be opened is left for the start-up to explain.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

}  // namespace hollyfen
