/*
 * Raises the error for following an empty or outlived `Weak`, named by its pointer type.
 */
#include "core/async/Weak.h"

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {

void ThrowGone(const std::type_info& pointerType) {
    throw Error("Followed a " + TypeName(pointerType) + " whose target is missing or gone");
}

}  // namespace hollyfen
