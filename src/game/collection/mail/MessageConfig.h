#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/RewardData.h"

namespace hollyfen {

enum class MessageType {
    SystemMessage = 0,
    NewEvent = 1,
    RewardForReturn = 2,
    GiftFromAdministration = 3,
    Robbery = 4
};

/// What the names in the server's messages stand for.
struct MessageConfig {
    struct MessageTypeConfig {
        void Describe(Fields& fields);

        std::string name;
        MessageType type = MessageType::SystemMessage;
    };

    struct MessageRewardConfig {
        void Describe(Fields& fields);

        std::string name;
        Meta::RewardType rewardType = Meta::RewardType::Chest;
        /// For a chest, its index from 0.
        int rewardSubtype = 0;
    };

    void Describe(Fields& fields);

    std::vector<MessageTypeConfig> types;
    std::vector<MessageRewardConfig> rewards;
};

}  // namespace hollyfen
