#pragma once

#include <memory>
#include <string>

#include "game/secretroom/teachersday/QuestTask.h"

namespace hollyfen {

/// Makes the kind of that name, listening for what it counts. Null when there is no such kind.
std::unique_ptr<QuestTask> CreateQuestTask(const std::string& name, const TaskConfig::Description& config, int reward);

}  // namespace hollyfen
