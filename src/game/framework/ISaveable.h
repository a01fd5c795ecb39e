#pragma once

#include <memory>

#include "core/records/Value.h"

namespace hollyfen {

/// A manager whose state goes into the save.
class ISaveable {
public:
    ISaveable() = default;
    ISaveable(const ISaveable&) = default;
    ISaveable& operator=(const ISaveable&) = default;
    virtual ~ISaveable() = default;

    virtual std::shared_ptr<Record> GetSaveContainer() = 0;
};

}  // namespace hollyfen
