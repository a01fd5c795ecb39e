/*
 * Makes a uniquely named folder under the system's temporary one and ties its life to an object,
 * which deletes the whole tree when it goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Errors.h"

namespace hollyfen {

/// An empty folder that is removed, with all it holds, together with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "hollyfen-XXXXXX";
        // `mkdtemp` writes the unique letters over the X's, so `name` must be writable and is the
        // real path only after this call.
        if (::mkdtemp(name.data()) == nullptr) {
            throw Error("Cannot make a temporary folder");
        }
        _path = name;
    }
    ~TemporaryFolder() {
        // Errors are dropped here, as an exception must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // `name` has to be relative: joining an absolute path would replace the folder.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace hollyfen
