#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/wire/MailRecords.h"
#include "localserver/ServerCall.h"
#include "localserver/ServerRules.h"
#include "localserver/store/ObjectStore.h"

namespace hollyfen {

/// Writes the players' mail and rules on their claims. The client pays the rewards.
class Mailboxes {
public:
    Mailboxes(Database& database, ObjectStore& objects, const ServerRules& rules)
        : _database(database), _objects(objects), _rules(rules) {}

    /// Gives the message its id and date.
    void Post(const std::string& userId, MessageDTO message, DateTime now);
    void Welcome(const std::string& userId, DateTime now);
    void ReportRobbery(const std::string& victimId, const MessageMetadata& robber, int amount, DateTime now);

    void MarkRead(const ServerCall& call, const std::string& messageId);
    /// Refuses anything but an unclaimed reward that has not expired.
    void ConfirmReward(const ServerCall& call, const std::string& messageId);

    /// Who has got mail since the last call.
    std::vector<std::string> TakeRecipients() { return std::exchange(_recipients, {}); }

private:
    Database& _database;
    ObjectStore& _objects;
    const ServerRules& _rules;
    std::vector<std::string> _recipients;
};

}  // namespace hollyfen
