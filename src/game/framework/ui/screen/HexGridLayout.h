#pragma once

#include "engine/ui/layout/GridLayout.h"

namespace hollyfen {

/// A grid whose odd rows are shifted by half a cell, like a honeycomb. Its measured size leaves the shift out.
class HexGridLayout final : public GridLayout {
    float RowShift(int row) const override;
};

}  // namespace hollyfen
