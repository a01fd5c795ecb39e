/*
 * Keeps a player's mail as one stored object: a change loads the mailbox, edits the copy and
 * stores it whole, so nothing lasts without the final Store. Welcome and ReportRobbery build
 * messages and hand them to Post, which also notes the recipient until TakeRecipients collects the
 * list. MarkRead and ConfirmReward set flags on a message found by its id.
 */
#include "localserver/features/Mailboxes.h"

#include <algorithm>

#include "localserver/Refusal.h"
#include "localserver/store/Ids.h"

namespace hollyfen {
namespace {

constexpr const char* Sender = "Hollyfen";

// The limit itself is still valid: mail from Monday 10:00 with 7 days can be claimed at 10:00 on
// the next Monday, and not after.
bool HasExpired(const MessageDTO& message, DateTime now) {
    return DateTime::Parse(message.date).AddDays(message.expired_after) < now;
}

// The reference points into the mailbox passed in, so adding or erasing messages may invalidate
// it.
MessageDTO& MessageIn(MessagesDTO& mailbox, const std::string& messageId) {
    const auto message = std::ranges::find(mailbox.messages, messageId, &MessageDTO::id);
    if (message == mailbox.messages.end()) {
        throw Refusal(Refusal::Reason::NotFound, "No such message");
    }
    return *message;
}

}  // namespace

void Mailboxes::Post(const std::string& userId, MessageDTO message, DateTime now) {
    message.id = NextId(_database, "message");
    message.date = now.ToString();
    message.from = Sender;

    auto mailbox = _objects.Load<MessagesDTO>(userId, ServerObjects::Mail);
    // This class drops expired mail only when new mail arrives. Until then it stays stored, which
    // is why ConfirmReward checks the expiry itself.
    std::erase_if(mailbox.messages, [now](const MessageDTO& old) { return HasExpired(old, now); });
    mailbox.messages.push_back(std::move(message));
    _objects.Store(userId, ServerObjects::Mail, mailbox);
    // Noted after the store, so a failed write announces nobody. Two messages before the next
    // TakeRecipients list the player twice.
    _recipients.push_back(userId);
}

void Mailboxes::Welcome(const std::string& userId, DateTime now) {
    if (const auto& welcome = _rules.settings.welcomeMail) {
        Post(userId,
             {.type = welcome->type,
              .subject = welcome->subject,
              .text = welcome->text,
              .is_localized = true,
              .is_localized_subject = true,
              .with_reward = !welcome->rewards.empty(),
              .rewards = ToJson(welcome->rewards),
              .expired_after = welcome->days},
             now);
    }
}

void Mailboxes::ReportRobbery(const std::string& victimId, const MessageMetadata& robber, int amount, DateTime now) {
    Post(victimId,
         {.type = _rules.robberyMailType,
          .subject = "Mail/Robbery_Subject",
          .text = std::to_string(amount),
          .metadata = robber,
          .is_localized_subject = true,
          .expired_after = RobberyExpiredDays},
         now);
}

void Mailboxes::MarkRead(const ServerCall& call, const std::string& messageId) {
    auto mailbox = _objects.Load<MessagesDTO>(call.userId, ServerObjects::Mail);
    MessageIn(mailbox, messageId).read = true;
    _objects.Store(call.userId, ServerObjects::Mail, mailbox);
}

void Mailboxes::ConfirmReward(const ServerCall& call, const std::string& messageId) {
    auto mailbox = _objects.Load<MessagesDTO>(call.userId, ServerObjects::Mail);
    MessageDTO& message = MessageIn(mailbox, messageId);
    if (!message.with_reward || message.rewarded || HasExpired(message, call.now)) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "This message has no reward to claim");
    }
    // Storing this flag is what makes a second claim fail the check above.
    message.rewarded = true;
    _objects.Store(call.userId, ServerObjects::Mail, mailbox);
}

}  // namespace hollyfen
