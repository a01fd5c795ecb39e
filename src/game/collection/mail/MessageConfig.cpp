/*
 * Names the record fields of the two tables by which MailMessage.cpp looks up a letter's type and
 * its rewards from the server's names.
 */
#include "game/collection/mail/MessageConfig.h"

namespace hollyfen {

void MessageConfig::MessageTypeConfig::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
}

void MessageConfig::MessageRewardConfig::Describe(Fields& fields) {
    fields("name", name);
    fields("rewardType", rewardType);
    fields("rewardSubtype", rewardSubtype);
}

void MessageConfig::Describe(Fields& fields) {
    fields("types", types);
    fields("rewards", rewards);
}

}  // namespace hollyfen
