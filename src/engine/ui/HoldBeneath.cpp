#include "engine/ui/HoldBeneath.h"

#include <bit>
#include <cstdint>

#include "engine/draw/DrawList.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(HoldBeneath);

void HoldBeneath::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("dim", dim);
}

void HoldBeneath::Draw(DrawList& list, const DrawContext& context) const {
    const float shown = dim->Alpha() * dim->GetNode().Alpha();
    if (!dim->IsActiveAndEnabled() || shown <= 0.0F) {
        return;
    }
    // The key changes while the dim or the window fades, and the renderer holds only a key that stands still.
    const auto bits = [](float value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
    list.HoldBeneath(reinterpret_cast<std::uintptr_t>(this) ^ (bits(shown) << 32U) ^ (bits(context.tint.a) << 7U));
}

}  // namespace hollyfen
