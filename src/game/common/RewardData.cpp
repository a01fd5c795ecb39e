/*
 * Names a collection reward's fields; its amount stays text, parsed anew on each `Amount` call.
 */
#include "game/common/RewardData.h"

#include "core/text/Strings.h"

namespace hollyfen {

int RewardData::Amount() const {
    return ParseInt(amount);
}

void RewardData::Describe(Fields& fields) {
    fields("type", type);
    fields("amount", amount);
}

}  // namespace hollyfen
