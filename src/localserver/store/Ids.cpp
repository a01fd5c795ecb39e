/*
 * Counts up per kind in `counters`, in a single statement, so the fifth id of a kind ends in
 * 000000000005.
 */
#include "localserver/store/Ids.h"

#include <fmt/core.h>

#include "core/text/Strings.h"

namespace hollyfen {

std::string NextId(Database& database, const std::string& kind) {
    const auto number = database.SelectOne<std::int64_t>(
        "INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value", kind);
    return fmt::format("{:08x}-0000-4000-8000-{:012x}", StableHash(kind), number.value());
}

}  // namespace hollyfen
