#pragma once

#include <vector>

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class SkeletonGraphic;

/// Paints a pale chest in the colour of an exchange offer, leaving its glow and shadow as they are.
class ColoredChest final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An index without a colour leaves the chest as it is.
    void SetColor(int idx) const;

private:
    Ref<SkeletonGraphic> graphic;
    std::vector<Color> colors;
};

}  // namespace hollyfen
