#pragma once

#include <vector>

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Graphic;

/// Paints a pale chest in the colour of an exchange offer.
class ColoredChest final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An index without a colour leaves the chest as it is.
    void SetColor(int idx) const;

private:
    Ref<Graphic> graphic;
    std::vector<Color> colors;
};

}  // namespace hollyfen
