/*
 * Reads the task table and filters it, reporting each task it leaves out.
 */
#include "game/secretroom/teachersday/TaskConfig.h"

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void TaskConfig::Description::Describe(Fields& fields) {
    fields("maxAmount", maxAmount);
    fields("spriteAlias", spriteAlias);
    fields("description", description);
    fields("difficulty", difficulty);
}

void TaskConfig::Describe(Fields& fields) {
    fields("tasks", tasks);
    fields("rewards", rewards);
}

void TaskConfig::Check(ConfigCheck& check) {
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        check.NotNegative(ConfigCheck::Row("rewards", index), rewards[index]);
    }
    // Kept tasks are moved to a new map that replaces the old one after the loop, so nothing is
    // erased from the map being walked.
    OrderedMap<std::string, Description> set;
    for (auto& [name, description] : tasks) {
        const std::string field = "tasks." + name;
        // A task is complete once its amount reaches the goal, so a goal of 0 would be met at
        // once.
        if (description.maxAmount <= 0) {
            check.Replace(field + ".maxAmount",
                          fmt::format("is {}, and must be above 0; the task is not set", description.maxAmount));
        } else if (description.difficulty < 0 || static_cast<std::size_t>(description.difficulty) >= rewards.size()) {
            // The difficulty is an index into `rewards`: with three rewards, 0 to 2 pass and 3 is
            // left out.
            check.Replace(field + ".difficulty", fmt::format("is {}, and rewards has none for it; the task is not set",
                                                             description.difficulty));
        } else {
            set[name] = std::move(description);
        }
    }
    tasks = std::move(set);
}

}  // namespace hollyfen
