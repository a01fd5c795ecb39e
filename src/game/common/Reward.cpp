/*
 * Names the reward's two members for the `Fields` visitor it is given.
 */
#include "game/common/Reward.h"

namespace hollyfen {

void Reward::Describe(Fields& fields) {
    fields("type", type);
    fields("amount", amount);
}

}  // namespace hollyfen
