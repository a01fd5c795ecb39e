#pragma once

#include <any>

namespace hollyfen {

/// The type under which `ButtonSignalTrigger` and `OnMouseDownFireSignal` fire the signal that their template names.
/// The subscribers of that signal's own type do not hear it.
struct Signal {
    std::any value;
};

}  // namespace hollyfen
