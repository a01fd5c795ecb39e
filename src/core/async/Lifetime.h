#pragma once

#include <memory>
#include <utility>

namespace hollyfen {

/// Tells whether an `Owner` is still alive, without keeping it so. An empty lifetime has ended.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _state && _state->alive; }
    /// True until the owner's destructor has run, which for a node is at the end of the frame in which it died.
    bool IsInMemory() const { return _state && _state->inMemory; }
    /// The same for every copy of one owner's lifetime, and for no other while any copy is held.
    const void* Identity() const { return _state.get(); }

    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Owner;
    friend class TaskState;

    struct State {
        bool alive = true;
        bool inMemory = true;
        /// Tasks begun in an earlier generation have been stopped.
        unsigned taskGeneration = 0;
    };

    explicit Lifetime(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace hollyfen
