#include "core/async/Event.h"

#include <algorithm>
#include <iterator>

namespace hollyfen {
namespace {

bool IsListening(const std::shared_ptr<HandlerList::Handler>& handler) {
    return handler && !handler->removed && handler->owner.IsAlive();
}

}  // namespace

std::weak_ptr<HandlerList::Handler> HandlerList::Add(const Owner& owner, const Method& method, Call call) {
    FreeUnusedSlots();
    if (method != Method{}) {
        for (const auto& handler : _slots) {
            if (handler && handler->owner == owner.GetLifetime() && handler->method == method) {
                return handler;
            }
        }
    }
    auto handler = std::make_shared<Handler>(Handler{owner.GetLifetime(), method, std::move(call)});
    if (_freeSlots.empty()) {
        _slots.push_back(handler);
    } else {
        _slots[_freeSlots.back()] = handler;
        _freeSlots.pop_back();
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
}

bool HandlerList::IsEmpty() const {
    return std::ranges::none_of(_slots, IsListening);
}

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
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (_slots[slot] && !IsListening(_slots[slot])) {
            _slots[slot].reset();
            _freeSlots.push_back(slot);
        }
    }
}

}  // namespace hollyfen
