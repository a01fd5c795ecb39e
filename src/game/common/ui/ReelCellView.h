#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

class Image;
struct ReelCell;

/// Draws one cell of a reel.
class ReelCellView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The cell is its machine's own, and outlives the view.
    void SetCell(const ReelCell& cell, bool blurred = false);
    const ReelCell* Cell() const { return _cell; }

private:
    Ref<Image> spriteImage;
    const ReelCell* _cell = nullptr;
};

}  // namespace hollyfen
