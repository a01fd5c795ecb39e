/*
 * Reads the fuzzer's bytes as skeleton text, then plays and draws each animation found. An Error
 * counts as a proper refusal; a crash or a different exception is a finding.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Ambient.h"
#include "engine/assets/Assets.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonReader.h"

/// Any text gives one of the game's own errors, or a figure that can be played and drawn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hollyfen;
    Assets assets("assets");
    // The scope is declared after assets, so it ends first and does not refer to assets already
    // destroyed.
    const Ambient<Assets>::Scope installed(assets);
    try {
        Skeleton skeleton{SkeletonAsset(ReadSkeleton({reinterpret_cast<const char*>(data), size}, "fuzz.skel"))};
        AnimationState state;
        DrawList list;
        for (const auto& animation : skeleton.Data().animations) {
            state.Set(0, animation, true);
            state.Update(0.7F);
            state.Apply(skeleton);
            list.Reset(Rect::Around({}, Vec2::All(1000.0F)));
            skeleton.Draw(list, {}, {});
        }
    } catch (const Error&) {
        return 0;
    }
    return 0;
}
