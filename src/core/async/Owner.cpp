/*
 * Flips flags in the one state that all copies of an owner's lifetime share, so whoever holds a
 * copy sees the end at once.
 */
#include "core/async/Owner.h"

#include "core/async/Event.h"

namespace hollyfen {

Owner::Owner() : _lifetime(std::make_shared<Lifetime::State>()) {}

Owner::~Owner() {
    EndLifetime();
    _lifetime._state->inMemory = false;
}

void Owner::EndLifetime() {
    if (_lifetime._state->alive) {
        _lifetime._state->alive = false;
        HandlerList::NoteEnding();
    }
}

void Owner::StopAllTasks() {
    ++_lifetime._state->taskGeneration;
}

}  // namespace hollyfen
