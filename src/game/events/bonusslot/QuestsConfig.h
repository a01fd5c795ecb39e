#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/QuestRecords.h"

namespace hollyfen {

enum class QuestType { SpinQuest = 0, EarnMoneyQuest = 1, EarnMoneyWheelQuest = 2 };

struct QuestConfig {
    int target = 0;
    QuestType questType = QuestType::SpinQuest;
    std::vector<QuestRewardConfig> rewards;

    void Describe(Fields& fields);
};

/// The configuration "QuestsConfig": the summer quest line and its puzzle.
struct QuestsConfig {
    int photoRewardId = 0;
    /// The piece ids, from 0.
    std::vector<int> puzzles;
    /// The quests after which the map shows a dialog; then, for each, its translation key and its layout.
    std::vector<int> dialogIdx;
    std::vector<std::string> dialogs;
    std::vector<int> girlOrientation;
    std::vector<QuestConfig> quests;

    void Describe(Fields& fields);
};

}  // namespace hollyfen
