#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/records/OrderedMap.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "TaskConfig": the kinds of task that the quest board draws from.
struct TaskConfig {
    static constexpr int Easy = 0;
    static constexpr int Medium = 1;
    static constexpr int Hard = 2;

    struct Description {
        int maxAmount = 0;
        std::string spriteAlias;
        /// A translation key, whose {0} is `maxAmount`.
        std::string description;
        int difficulty = Easy;

        void Describe(Fields& fields);
    };

    OrderedMap<std::string, Description> tasks;
    /// Teachers' day coins, by difficulty.
    std::vector<int> rewards;

    void Describe(Fields& fields);
    /// A task that would be done before it starts, or has no reward, is not set.
    void Check(ConfigCheck& check);
};

}  // namespace hollyfen
