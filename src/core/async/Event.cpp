/*
 * Keeps handlers in numbered slots and calls them in slot order while their owners live. Removing
 * marks a handler and then sweeps its slot free; handlers whose owners have ended are skipped at
 * once, but keep their slots until a later sweep. An index from owner and method to slot keeps the
 * same method from being added twice.
 */
#include "core/async/Event.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace hollyfen {
namespace {

bool IsListening(const std::shared_ptr<HandlerList::Handler>& handler) {
    return handler && !handler->removed && handler->owner.IsAlive();
}

}  // namespace

// Hashes the method's raw bytes as two words, and the assertion stops the build if its size ever
// differs.
std::size_t HandlerList::KeyHash::operator()(const Key& key) const {
    std::array<std::uintptr_t, 2> words{};
    static_assert(sizeof(words) == sizeof(key.method));
    std::memcpy(words.data(), key.method.data(), sizeof(words));
    std::size_t hash = std::hash<const void*>{}(key.owner);
    for (const auto word : words) {
        hash ^= std::hash<std::uintptr_t>{}(word) + 0x9e3779b97f4a7c15U + (hash << 6U) + (hash >> 2U);
    }
    return hash;
}

std::weak_ptr<HandlerList::Handler> HandlerList::Add(const Owner& owner, const Method& method, Call call) {
    // Sweeping comes before the lookup, so that a handler which no longer listens is not found
    // there and its slot can be used again.
    if (_sweepDue || _endings.load(std::memory_order_relaxed) != _endingsSeen) {
        FreeUnusedSlots();
    }
    const bool isMethod = method != Method{};
    const Key key{owner.GetLifetime().Identity(), method};
    if (isMethod) {
        // Adding the same method of the same owner again returns the first handler and drops the
        // new call. Handlers without a method are not indexed, so each addition gets its own slot.
        if (const auto found = _slotOfMethod.find(key); found != _slotOfMethod.end()) {
            return _slots[found->second];
        }
    }
    auto handler = std::make_shared<Handler>(Handler{owner.GetLifetime(), method, std::move(call)});
    std::size_t slot = _slots.size();
    if (_freeSlots.empty()) {
        _slots.push_back(handler);
    } else {
        // A reused slot decides the order of calls: with A, a free slot and C, a new D runs
        // between them.
        slot = _freeSlots.back();
        _slots[slot] = handler;
        _freeSlots.pop_back();
    }
    if (isMethod) {
        _slotOfMethod.emplace(key, slot);
    }
    // An owner that has already ended may bring no further change in `_endings`, so the next `Add`
    // is told to sweep.
    if (!owner.IsAlive()) {
        _sweepDue = true;
    }
    return handler;
}

void HandlerList::Remove(const Owner& owner, const Method& method) {
    for (const auto& handler : _slots) {
        if (handler && handler->owner == owner.GetLifetime() && handler->method == method) {
            handler->removed = true;
        }
    }
    FreeUnusedSlots();
}

void HandlerList::RemoveAll(const Owner& owner) {
    for (const auto& handler : _slots) {
        if (handler && handler->owner == owner.GetLifetime()) {
            handler->removed = true;
        }
    }
    FreeUnusedSlots();
}

void HandlerList::Clear() {
    _slots.clear();
    _freeSlots.clear();
    _slotOfMethod.clear();
}

bool HandlerList::IsEmpty() const {
    return std::ranges::none_of(_slots, IsListening);
}

// Calls those who were listening at the start. A handler added meanwhile waits for the next call,
// and one removed meanwhile is still called, but one whose owner has ended is skipped.
void HandlerList::Invoke(const void* payload) const {
    // A handler may change this list, or destroy it.
    std::vector<std::shared_ptr<Handler>> listening;
    std::ranges::copy_if(_slots, std::back_inserter(listening), IsListening);
    for (const auto& handler : listening) {
        if (handler->owner.IsAlive()) {
            handler->call(payload);
        }
    }
}

void HandlerList::FreeUnusedSlots() {
    // Read before the sweep, so that an ending which comes during it leads to another.
    _endingsSeen = _endings.load(std::memory_order_relaxed);
    _sweepDue = false;
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (_slots[slot] && !IsListening(_slots[slot])) {
            if (_slots[slot]->method != Method{}) {
                const auto found = _slotOfMethod.find(Key{_slots[slot]->owner.Identity(), _slots[slot]->method});
                if (found != _slotOfMethod.end() && found->second == slot) {
                    _slotOfMethod.erase(found);
                }
            }
            _slots[slot].reset();
            _freeSlots.push_back(slot);
        }
    }
}

}  // namespace hollyfen
