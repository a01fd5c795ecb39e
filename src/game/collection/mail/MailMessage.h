#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "core/wire/MailRecords.h"
#include "game/collection/mail/MessageConfig.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

struct MessageReward {
    /// What the player gets for it once the claim is granted; nothing for a card.
    std::optional<OwedReward> Payment() const;

    Meta::RewardType type = Meta::RewardType::Chest;
    int rewardSubtype = 0;
    int amount = 0;
    /// The player cannot use it yet, so it is neither shown nor paid.
    bool locked = false;
};

/// One message of the mailbox. Its dates are local.
struct MailMessage {
    static constexpr std::size_t MaxRewardsAmount = 4;

    /// Nothing for a record without a date, a broken one, or one whose rewards have expired. The server dates its
    /// letters by its own clock: `serverAhead` is how far that runs ahead of this device's, so that a letter lasts as
    /// many days here as the server gives it.
    static std::optional<MailMessage> FromDTO(const MessageDTO& dto, const MessageConfig& config,
                                              TimeSpan serverAhead = {});

    bool IsExpired() const;
    bool CanCollectReward() const { return withReward && !rewarded && !IsExpired(); }
    /// Returns how many rewards of that type there are.
    int SetRewardsLocked(Meta::RewardType rewardType, bool locked);

    std::string id;
    MessageType type = MessageType::SystemMessage;
    DateTime date;
    DateTime expirationDate;
    /// Whether the text, and the title, are translation keys.
    bool isLocalized = false;
    bool isTitleLocalized = false;
    std::string title;
    /// For a robbery, the amount.
    std::string text;
    MessageMetadata metadata;
    /// Chests come last.
    std::vector<MessageReward> rewards;
    bool withReward = false;
    bool read = false;
    bool rewarded = false;
};

}  // namespace hollyfen
