#pragma once

#include <memory>
#include <utility>

namespace hollyfen {

/// Tells whether an `Owner` is still alive, without keeping it so. An empty lifetime has ended.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _state && _state->alive; }

    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Owner;
    friend class TaskState;

    struct State {
        bool alive = true;
        /// Tasks begun in an earlier generation have been stopped.
        unsigned taskGeneration = 0;
    };

    explicit Lifetime(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace hollyfen
