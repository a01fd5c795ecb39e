/*
 * Holds the one start function that an entry registers and `Start` calls.
 */
#include "game/common/ScriptedSpins.h"

#include <utility>

#include "core/Errors.h"

namespace hollyfen {
namespace {

std::function<bool()>& Starter() {
    // A function-local static exists from its first use, so entries in other files may register
    // during static initialisation, in whatever order.
    static std::function<bool()> start;
    return start;
}

}  // namespace

ScriptedSpins::Entry::Entry(std::function<bool()> start) {
    if (!start || Starter()) {
        throw ArgumentError("The scripted spins are registered already, or start nothing");
    }
    Starter() = std::move(start);
}

bool ScriptedSpins::Start() {
    return Starter() && Starter()();
}

}  // namespace hollyfen
