#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hollyfen {

/// The read-only folder of content shipped with the game, reached as `Assets::Current()`. Names are relative, with
/// forward slashes ("configs/Stages.json"); one that would leave the folder names nothing.
class Assets {
public:
    explicit Assets(std::filesystem::path root);

    /// The folder installed as `Ambient<Assets>`.
    static const Assets& Current();

    const std::filesystem::path& Root() const { return _root; }

    /// Whether a file has this name.
    bool Exists(std::string_view name) const;
    bool FolderExists(std::string_view folder) const;

    /// The file's content; nothing when it is missing or unreadable.
    std::optional<std::string> ReadText(std::string_view name) const;

    /// The files directly in a folder that end in `extension` (".svg"), sorted, with neither folder nor extension.
    /// Without an extension: every file, by its whole name.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = {}) const;

    /// As `List`, including subfolders: "slot/coin".
    std::vector<std::string> ListTree(std::string_view folder, std::string_view extension = {}) const;

private:
    std::optional<std::filesystem::path> Locate(std::string_view name) const;

    std::filesystem::path _root;
    std::filesystem::path _realRoot;
};

}  // namespace hollyfen
