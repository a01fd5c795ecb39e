/*
 * Finds, reads and lists files below one root folder. Lookups go through `Locate`, which turns a
 * name into a path or into nothing; its callers treat nothing like a missing file or folder, and
 * answer with false, no text or an empty list.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>

#include <sys/stat.h>

#include "core/Ambient.h"
#include "core/io/Files.h"

namespace hollyfen {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadWhole(const std::optional<fs::path>& path) {
    if (!path) {
        return std::nullopt;
    }
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    std::ifstream file(*path, std::ios::binary);
    // An empty file gives an empty string, not `nullopt`; one that has shrunk since it was
    // measured fails here.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

// `Iterator` decides whether subfolders are entered. Names are relative to `folder`: with the
// extension ".svg", "slot/coin.svg" in it becomes "slot/coin".
template <class Iterator>
std::vector<std::string> ListFiles(const std::optional<fs::path>& folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!folder) {
        return names;
    }
    std::error_code error;
    // Because `error` is passed, a folder that cannot be opened gives an end iterator and so an
    // empty list.
    for (const fs::directory_entry& entry : Iterator(*folder, error)) {
        std::string name = entry.path().lexically_relative(*folder).generic_string();
        if (entry.is_regular_file(error) && name.ends_with(extension)) {
            name.resize(name.size() - extension.size());
            names.push_back(std::move(name));
        }
    }
    // The order in which a directory is walked is unspecified.
    std::ranges::sort(names);
    return names;
}

}  // namespace

// `_root` is declared first and so initialised first; `_realRoot` has to read the member, as the
// parameter has been moved from by then.
Assets::Assets(std::filesystem::path root) : _root(std::move(root)), _realRoot(Files::RealPath(_root)) {}

const Assets& Assets::Current() {
    return Ambient<Assets>::Get();
}

bool Assets::Exists(std::string_view name) const {
    const auto path = Locate(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool Assets::FolderExists(std::string_view folder) const {
    const auto path = Locate(folder);
    std::error_code error;
    return path && fs::is_directory(*path, error);
}

std::optional<std::string> Assets::ReadText(std::string_view name) const {
    return ReadWhole(Locate(name));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    return ListFiles<fs::directory_iterator>(Locate(folder), extension);
}

std::vector<std::string> Assets::ListTree(std::string_view folder, std::string_view extension) const {
    return ListFiles<fs::recursive_directory_iterator>(Locate(folder), extension);
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view name) const {
    if (!name.empty() && !Files::IsRelativeName(name)) {
        return std::nullopt;
    }
    // Nor may a link inside lead out of it. Only a link needs the longer look, and the folder itself is trusted.
    fs::path path = _root;
    for (const fs::path& step : fs::path(name)) {
        path /= step;
        struct stat status{};
        // Below a step that is missing there is nothing left to look at. The path is returned all
        // the same, and the caller finds it absent.
        if (::lstat(path.c_str(), &status) != 0) {
            break;
        }
        if (S_ISLNK(status.st_mode)) {
            // The whole name is checked, not just the part up to the link, so the walk ends here.
            // The comparison is with `_realRoot` because the root may itself be reached through a
            // link.
            return Files::IsInside(_realRoot, _root / name) ? std::optional(_root / name) : std::nullopt;
        }
    }
    return _root / name;
}

}  // namespace hollyfen
