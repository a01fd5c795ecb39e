#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/Ambient.h"
#include "core/async/Task.h"
#include "core/async/Worker.h"

namespace hollyfen {

/// The file that holds the player's progress. There is one for the whole process, with one thread that does all its
/// work in order, so not even a restart can read under a write or let an older save land last.
class SaveFile {
public:
    using Bytes = std::shared_ptr<const std::string>;

    static SaveFile& Current() { return Ambient<SaveFile>::Get(); }

    explicit SaveFile(const std::filesystem::path& dataFolder) : _path(dataFolder / "save.dat") {}

    const std::filesystem::path& Path() const { return _path; }

    /// A missing file is created empty.
    Task<std::string> Read();
    /// Replaces the file as a whole. A failure is logged and leaves the previous save.
    void Write(Bytes bytes);
    /// How the last write that is over failed: the system's error number, or 0 when it gave none. Empty when it
    /// worked, or before the first.
    const std::optional<int>& WriteFailure() const { return _writeFailure; }
    bool IsWriting() const { return _writing.IsRunning(); }
    /// Blocks until everything asked for so far is on disk, or has failed. False when the last write failed.
    bool WaitForWrites();

    /// Moves a file that has any contents out of the way of the next write, to a name that is not taken yet.
    Task<> SetAside();
    Task<> Remove();

private:
    Task<> WriteAndNote(Bytes bytes);

    std::filesystem::path _path;
    std::optional<int> _writeFailure;
    /// Set by the worker itself, so that a wait knows at once how the last write went.
    std::shared_ptr<std::atomic<bool>> _lastWriteFailed = std::make_shared<std::atomic<bool>>(false);
    Worker _worker;
    Task<> _writing;
};

/// Moves a file that cannot be read to a name beside it that is not taken yet, "<name>.unreadable-<n>", where no later
/// write replaces it. Gives that name.
std::filesystem::path SetAsideUnreadable(const std::filesystem::path& path);

}  // namespace hollyfen
