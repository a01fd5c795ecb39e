/*
 * Throws for a failed `WindowArgs::Get`, naming the argument's position, counted from 0, and the
 * type asked for.
 */
#include "game/framework/windows/WindowArgs.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {

void WindowArgs::Refuse(std::size_t index, const std::type_info& wanted) {
    throw InvalidCastError(fmt::format("Window argument {} is no {}", index, TypeName(wanted)));
}

}  // namespace hollyfen
