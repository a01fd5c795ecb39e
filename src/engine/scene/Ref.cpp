#include "engine/scene/Ref.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {

void Linker::Refuse(const std::type_info& wanted) const {
    throw ArgumentError(_node != nullptr ? fmt::format("'{}' has no {}", _node->Name(), TypeName(wanted))
                                         : fmt::format("a reference to a {} is required", TypeName(wanted)));
}

}  // namespace hollyfen
