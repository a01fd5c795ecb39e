#pragma once

#include <utility>

#include "core/Ambient.h"

namespace hollyfen {

/// Holds a service and keeps it installed as `Ambient<Interface>` for as long as it lives.
template <class Service, class Interface = Service>
class Installed {
public:
    template <class... Args>
    explicit Installed(Args&&... args) : _service(std::forward<Args>(args)...) {}

    Service& operator*() { return _service; }
    Service* operator->() { return &_service; }

private:
    Service _service;
    typename Ambient<Interface>::Scope _scope{_service};
};

}  // namespace hollyfen
