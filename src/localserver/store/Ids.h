#pragma once

#include <string>

#include "localserver/store/Database.h"

namespace hollyfen {

/// An identifier in the form of a UUID that this database has never given out. It is no secret: the same history
/// gives the same ids, which keeps a seeded run repeatable.
std::string NextId(Database& database, const std::string& kind);

}  // namespace hollyfen
