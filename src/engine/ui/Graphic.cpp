/*
 * Describes the shared colour; overriding classes call this to keep it.
 */
#include "engine/ui/Graphic.h"

namespace hollyfen {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
}

}  // namespace hollyfen
