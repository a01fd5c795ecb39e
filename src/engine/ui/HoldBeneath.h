#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

/// Tells the renderer that what lies beneath a window's dim stands still while the window rests over it, so that the
/// dimmed screen is drawn once and kept as one picture rather than drawn again wherever it moves. It draws nothing
/// itself, and holds nothing while the dim comes, changes or goes.
class HoldBeneath final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const DrawContext& context) const override;

private:
    Ref<Graphic> dim;
};

}  // namespace hollyfen
