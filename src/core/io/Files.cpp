/*
 * Reads, writes and replaces whole files through POSIX calls, and checks paths that come from
 * outside. Reading and writing go through an OpenFile, which owns one descriptor for the length of
 * the operation and closes it at the end. A failed call leaves its reason in errno, which has to
 * be read before another call changes it, and Raise carries it into the FileError. The path checks
 * look either at the text of the name alone or at the real path with its links followed.
 */
#include "core/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/Strings.h"

namespace hollyfen::Files {
namespace {

namespace fs = std::filesystem;

// Counts only when `open` creates the file; one that exists keeps its mode.
constexpr mode_t OwnerOnly = 0600;

[[noreturn]] void Raise(std::string_view action, const fs::path& path) {
    // Taken first, since building the message may itself change errno.
    const int error = errno;
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)),
                    error);
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : _path(path), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, OwnerOnly)) {
        // When this raises, the destructor does not run, so a descriptor of -1 is never passed to
        // `close`.
        if (_descriptor < 0) {
            Raise("open", _path);
        }
    }
    ~OpenFile() { ::close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(_descriptor, block.data(), block.size())) {
            // A signal gives -1 with EINTR, which counts as 0 bytes here and leads to another
            // read. Only a true 0, the end of the file, stops the loop.
            bytes.append(block.data(), Transferred(count, "read"));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // `write` may take less than it is given: if 4 of 10 bytes go out, the next round
            // offers the other 6.
            bytes.remove_prefix(Transferred(::write(_descriptor, bytes.data(), bytes.size()), "write"));
        }
    }

    void RequireRegular() const {
        struct stat status{};
        // Asks the descriptor and not the path, so the answer is about the very file that ReadAll
        // will read.
        if (::fstat(_descriptor, &status) != 0) {
            Raise("inspect", _path);
        }
        if (!S_ISREG(status.st_mode)) {
            throw FileError(fmt::format("Cannot read {}: it is not a plain file", _path.string()), EINVAL);
        }
        // Back to blocking reads, which a plain file never waits in anyway.
        ::fcntl(_descriptor, F_SETFL, ::fcntl(_descriptor, F_GETFL) & ~O_NONBLOCK);
    }

    void FlushToDisk() const {
        // EINVAL is a file system that has nothing to flush.
        if (::fsync(_descriptor) != 0 && errno != EINVAL) {
            Raise("flush", _path);
        }
    }

private:
    std::size_t Transferred(ssize_t count, std::string_view action) const {
        if (count < 0 && errno != EINTR) {
            Raise(action, _path);
        }
        return count < 0 ? 0 : static_cast<std::size_t>(count);
    }

    // Declared before `_descriptor`, whose initialiser opens this copy of the path.
    fs::path _path;
    int _descriptor;
};

OpenFile OpenForWriting(const fs::path& path, int mode) {
    // A folder that cannot be made shows up as a file that cannot be opened.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // Not waiting either: a FIFO in the way fails at once instead of hanging until something reads it.
    return {path, O_WRONLY | O_CREAT | O_NONBLOCK | mode};
}

}  // namespace

bool Exists(const fs::path& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::string Read(const fs::path& path) {
    // Opened without waiting, as a FIFO would have it wait for a writer for ever; only a plain file is read.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular();
    return file.ReadAll();
}

std::optional<std::string> TryRead(const fs::path& path) {
    // errno is still the one that `access` set inside Exists. Any other reason, such as a folder
    // that may not be searched, goes on to Read and is raised from there.
    if (!Exists(path) && errno == ENOENT) {
        return std::nullopt;
    }
    return Read(path);
}

void Write(const fs::path& path, std::string_view bytes) {
    OpenForWriting(path, O_TRUNC).WriteAll(bytes);
}

void Replace(const fs::path& path, std::string_view bytes) {
    // "save" gets the draft "save.tmp" in the same folder, because a rename cannot cross file
    // systems.
    const fs::path draft = fs::path(path) += ".tmp";
    try {
        const OpenFile file = OpenForWriting(draft, O_TRUNC);
        file.WriteAll(bytes);
        // Has to come before the rename, or a power cut could leave the name on bytes that never
        // reached the disk.
        file.FlushToDisk();
        Rename(draft, path);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        // The error holds its own copy of errno, so the unlink does not alter what is reported.
        throw;
    }
    // The new name is on disk only once its folder is.
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).FlushToDisk();
}

void Append(const fs::path& path, std::string_view bytes) {
    OpenForWriting(path, O_APPEND).WriteAll(bytes);
}

void Rename(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Raise("rename", from);
    }
}

void Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Raise("remove", path);
    }
}

bool IsPlainName(std::string_view name) {
    // Refuses "a..b" too, as ".." is looked for anywhere in the name; IsRelativeName compares
    // whole steps and accepts it.
    return !name.empty() && name != "." && !Contains(name, "..") && !Contains(name, '/') && !Contains(name, '\\') &&
           !Contains(name, '\0');
}

bool IsRelativeName(std::string_view path) {
    const fs::path relative(path);
    return !path.empty() && !relative.has_root_path() && !Contains(path, '\0') &&
           std::ranges::none_of(relative, [](const fs::path& step) { return step == ".."; });
}

fs::path RealPath(const fs::path& path) {
    std::error_code error;
    fs::path real = fs::weakly_canonical(path, error);
    return error ? fs::path() : real;
}

bool IsInside(const fs::path& realFolder, const fs::path& path) {
    const fs::path real = RealPath(path);
    // Compared step by step, so "/data/mods2" is not inside "/data/mods", while the folder itself
    // counts as inside. An empty folder has to be refused apart, since it would be the start of
    // every path.
    return !realFolder.empty() && !real.empty() && std::ranges::mismatch(realFolder, real).in1 == realFolder.end();
}

}  // namespace hollyfen::Files
