#include "game/secretroom/teachersday/TaskConfig.h"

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

}  // namespace hollyfen
