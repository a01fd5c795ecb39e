/*
 * Sets the JSON keys of the mailbox records, from `MessagesDTO` down to each message and its
 * metadata.
 */
#include "core/wire/MailRecords.h"

namespace hollyfen {

void MessageMetadata::Describe(Fields& fields) {
    fields("username", username);
    fields("avatar_url", avatar_url);
}

void MessageRewardDTO::Describe(Fields& fields) {
    fields("type", type);
    fields("value", value);
}

void MessageDTO::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("date", date);
    fields("from", from);
    fields("subject", subject);
    fields("text", text);
    fields("metadata", metadata);
    fields("is_localized", is_localized);
    fields("is_localized_subject", is_localized_subject);
    fields("with_reward", with_reward);
    // Passed on as plain text, so `MessageRewardDTO` takes no part here: the array has to be
    // parsed or written in a step of its own.
    fields("rewards", rewards);
    fields("read", read);
    fields("rewarded", rewarded);
    fields("expired_after", expired_after);
}

void MessagesDTO::Describe(Fields& fields) {
    fields("messages", messages);
}

}  // namespace hollyfen
