#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

/// The code of the notification that tells a player to read the mailbox again.
inline constexpr int MailChangedCode = 15;
/// A note about a robbery lasts this long, whatever its `expired_after` says.
inline constexpr int RobberyExpiredDays = 5;
/// The reply to a claim that the server has granted.
inline constexpr const char* RewardConfirmed = "ok";

/// Who the robber was.
struct MessageMetadata {
    void Describe(Fields& fields);

    std::string username;
    std::string avatar_url;
};

struct MessageRewardDTO {
    void Describe(Fields& fields);

    std::string type;
    std::string value;
};

/// One stored message.
struct MessageDTO {
    void Describe(Fields& fields);

    std::string id;
    std::string type;
    /// UTC, unless it names a zone.
    std::string date;
    std::string from;
    std::string subject;
    std::string text;
    MessageMetadata metadata;
    bool is_localized = false;
    bool is_localized_subject = false;
    bool with_reward = false;
    /// A JSON array of `MessageRewardDTO` inside this text.
    std::string rewards;
    bool read = false;
    bool rewarded = false;
    /// In days.
    int expired_after = 0;
};

/// A player's mailbox, oldest first.
struct MessagesDTO {
    void Describe(Fields& fields);

    std::vector<MessageDTO> messages;
};

}  // namespace hollyfen
