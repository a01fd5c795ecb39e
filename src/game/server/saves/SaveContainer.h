#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/records/Fields.h"
#include "core/time/DateTime.h"

namespace hollyfen {

/// All of a player's progress: one object for each saved manager.
struct SaveContainer {
    void Describe(Fields& fields);

    /// The first object of exactly this class or, with `children`, of any class derived from it too.
    template <std::derived_from<Record> T>
    std::shared_ptr<T> Find(bool children = false) const {
        const auto found = std::ranges::find_if(containers, [children](const std::shared_ptr<Record>& object) {
            const T* match = dynamic_cast<T*>(object.get());
            return match != nullptr && (children || typeid(*match) == typeid(T));
        });
        return found != containers.end() ? std::dynamic_pointer_cast<T>(*found) : nullptr;
    }

    std::vector<std::shared_ptr<Record>> containers;
    /// Local time.
    DateTime saveTime{1970, 1, 1};
    std::string deviceUUID;
};

}  // namespace hollyfen
