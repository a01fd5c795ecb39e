#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Errors.h"

namespace hollyfen {

/// A file could not be read or changed. The message names the file and the reason.
class FileError : public Error {
public:
    using Error::Error;
    FileError(const std::string& message, int systemError) : Error(message), _systemError(systemError) {}

    /// The errno behind it, as ENOSPC for a full disk; 0 when the system reported none.
    int SystemError() const { return _systemError; }

private:
    int _systemError = 0;
};

/// Whole-file operations, safe on any thread. All raise FileError, and all that write make the missing folders.
namespace Files {

bool Exists(const std::filesystem::path& path);

/// Only a plain file: a FIFO, a device or a folder raises FileError at once.
std::string Read(const std::filesystem::path& path);
/// None only when there is no such file; one that exists and cannot be read still raises.
std::optional<std::string> TryRead(const std::filesystem::path& path);

/// Overwrites in place, for files that can be made again.
void Write(const std::filesystem::path& path, std::string_view bytes);
/// Whatever fails, power included, the file afterwards holds either all the old bytes or all the new ones.
void Replace(const std::filesystem::path& path, std::string_view bytes);
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Replaces a file that is already at `to`.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file that is not there is no error.
void Remove(const std::filesystem::path& path);

/// Whether a name from outside can be joined to a folder without leaving it.
bool IsPlainName(std::string_view name);
/// Whether a relative path from outside, of one or more names, stays below the folder that it is joined to.
bool IsRelativeName(std::string_view path);
/// Whether `path`, with every link in it followed, lies inside `realFolder`, a folder as `RealPath` gives it. A missing
/// part is taken as it is written.
bool IsInside(const std::filesystem::path& realFolder, const std::filesystem::path& path);
/// The absolute path with every link followed, as far as it exists; empty when that cannot be found.
std::filesystem::path RealPath(const std::filesystem::path& path);

}  // namespace Files
}  // namespace hollyfen
