#include "core/async/Owner.h"

namespace hollyfen {

Owner::Owner() : _lifetime(std::make_shared<Lifetime::State>()) {}

Owner::~Owner() {
    EndLifetime();
    _lifetime._state->inMemory = false;
}

void Owner::EndLifetime() {
    _lifetime._state->alive = false;
}

void Owner::StopAllTasks() {
    ++_lifetime._state->taskGeneration;
}

}  // namespace hollyfen
