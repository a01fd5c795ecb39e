/*
 * Names the fields under which a payout is kept in a record.
 */
#include "platform/store/Product.h"

namespace hollyfen {

void Payout::Describe(Fields& fields) {
    fields("type", type);
    fields("subtype", subtype);
    fields("quantity", quantity);
    fields("data", data);
}

}  // namespace hollyfen
