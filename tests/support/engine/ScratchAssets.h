#pragma once

#include <string>
#include <string_view>

#include "core/Ambient.h"
#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "engine/assets/Assets.h"

namespace hollyfen {

/// An empty asset folder, installed for as long as this lives, that a test fills with the files it needs.
class ScratchAssets {
public:
    void Write(const std::string& name, std::string_view content) const {
        Files::Write(_assets.Root() / name, content);
    }

    const std::filesystem::path& Root() const { return _assets.Root(); }

private:
    TemporaryFolder _folder;
    Assets _assets{_folder / "assets"};
    Ambient<Assets>::Scope _installed{_assets};
};

}  // namespace hollyfen
