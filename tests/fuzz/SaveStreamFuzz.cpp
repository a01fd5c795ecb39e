#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/savestream/SaveStream.h"
#include "game/server/saves/SaveContainer.h"

/// Any bytes are refused, or give a save that can be written and read again. Seed it with tests/fixtures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hollyfen;
    SaveContainer save;
    try {
        save = FromSaveStream<SaveContainer>(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const SaveStreamError&) {
        return 0;
    }
    FromSaveStream<SaveContainer>(ToSaveStream(save));
    return 0;
}
