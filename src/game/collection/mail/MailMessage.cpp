/*
 * Turns a server record into a MailMessage and answers what can be done with it. FromDTO filters
 * and guards, Build fills in the fields, and the config tables translate the server's type and
 * reward names. Payment later turns a reward into what the player is owed.
 */
#include "game/collection/mail/MailMessage.h"

#include <algorithm>

#include "core/Log.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "core/wire/TavelCurrencyType.h"

namespace hollyfen {
namespace {

MessageType TypeNamed(const std::string& name, const MessageConfig& config) {
    const auto row = std::ranges::find(config.types, name, &MessageConfig::MessageTypeConfig::name);
    // A name missing from the table still gives a readable letter, as a system message.
    return row == config.types.end() ? MessageType::SystemMessage : row->type;
}

std::vector<MessageReward> ReadRewards(const std::string& json, const MessageConfig& config) {
    auto entries = FromJson<std::vector<MessageRewardDTO>>(json);
    // The cut comes before the filtering below: of five entries with an unknown first one, the
    // fifth is gone already and three rewards remain.
    entries.resize(std::min(entries.size(), MailMessage::MaxRewardsAmount));

    std::vector<MessageReward> rewards;
    std::vector<MessageReward> chests;
    for (const MessageRewardDTO& entry : entries) {
        const auto row = std::ranges::find(config.rewards, entry.type, &MessageConfig::MessageRewardConfig::name);
        const std::optional<int> amount = TryParseInt(entry.value);
        if (row != config.rewards.end() && amount) {
            (row->rewardType == Meta::RewardType::Chest ? chests : rewards)
                .push_back({row->rewardType, row->rewardSubtype, *amount});
        }
    }
    // Chests are gathered apart and appended, so both groups keep the server's order.
    rewards.insert(rewards.end(), chests.begin(), chests.end());
    return rewards;
}

MailMessage Build(const MessageDTO& dto, const MessageConfig& config, TimeSpan serverAhead) {
    MailMessage message{.id = dto.id,
                        .type = TypeNamed(dto.type, config),
                        .date = DateTime::Parse(dto.date).ToLocalTime(),
                        .isLocalized = dto.is_localized,
                        .isTitleLocalized = dto.is_localized_subject,
                        .title = dto.subject,
                        .text = dto.text,
                        .metadata = dto.metadata,
                        .withReward = dto.with_reward,
                        .read = dto.read,
                        .rewarded = dto.rewarded};
    // The date is on the server's clock, so its lead is taken off. A letter of 10 March 12:00 that
    // lasts 3 days, with the server 2 hours ahead, expires here on 13 March at 10:00. Robberies
    // use their own fixed number of days instead of the record's.
    message.expirationDate =
        message.date.AddDays(message.type == MessageType::Robbery ? RobberyExpiredDays : dto.expired_after) -
        serverAhead;
    // The rewards text of a letter without a reward is not parsed, so it cannot make the letter
    // fail.
    if (message.withReward) {
        message.rewards = ReadRewards(dto.rewards, config);
    }
    return message;
}

}  // namespace

std::optional<OwedReward> MessageReward::Payment() const {
    switch (type) {
        case Meta::RewardType::Chest:
            // The subtype counts chests from 0 while the payment gets a number one higher: subtype
            // 0 becomes 1.
            return OwedReward::Chest(rewardSubtype + 1, amount);
        case Meta::RewardType::Dollars:
            return OwedReward::Currency(TavelCurrencyType::Money, amount);
        case Meta::RewardType::Energy:
            return OwedReward::Currency(TavelCurrencyType::Energy, amount);
        case Meta::RewardType::Jewels:
            return OwedReward::Currency(TavelCurrencyType::Jewelry, amount);
        case Meta::RewardType::Card:
            break;
    }
    return std::nullopt;
}

std::optional<MailMessage> MailMessage::FromDTO(const MessageDTO& dto, const MessageConfig& config,
                                                TimeSpan serverAhead) {
    if (dto.date.empty()) {
        return std::nullopt;
    }
    try {
        MailMessage message = Build(dto, config, serverAhead);
        // An expired letter without a reward still passes here; MessageManager::UpdateStatus drops
        // it later.
        return message.withReward && message.IsExpired() ? std::nullopt : std::optional(std::move(message));
    } catch (const Error& error) {
        // The error ends here, so one broken record does not stop the rest of the mailbox from
        // being read.
        Log::Warning("[MessageManager] Skipped message {}: {}", dto.id, error.what());
        return std::nullopt;
    }
}

bool MailMessage::IsExpired() const {
    return expirationDate < Clock::Now();
}

int MailMessage::SetRewardsLocked(Meta::RewardType rewardType, bool locked) {
    int count = 0;
    for (MessageReward& reward : rewards) {
        if (reward.type == rewardType) {
            // Written for both values, so the same call also unlocks. The count covers the
            // matching rewards whatever their lock was before.
            reward.locked = locked;
            ++count;
        }
    }
    return count;
}

}  // namespace hollyfen
