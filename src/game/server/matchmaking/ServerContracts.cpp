/*
 * Lists the role as the record's one field.
 */
#include "game/server/matchmaking/ServerContracts.h"

namespace hollyfen {

void UserRole::Describe(Fields& fields) {
    fields("role", role);
}

}  // namespace hollyfen
