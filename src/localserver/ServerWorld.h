/*
 * Builds the stores and features over one database and passes the earlier ones to those that work
 * on top of them, so that all requests go through the same set of objects.
 */
#pragma once

#include <cstdint>

#include "localserver/ServerRules.h"
#include "localserver/features/HackAttacks.h"
#include "localserver/features/Leaderboards.h"
#include "localserver/features/Tournaments.h"
#include "localserver/store/Accounts.h"

namespace hollyfen {

/// Everything that requests read and change. All of its state is in the database.
struct ServerWorld {
    ServerWorld(Database& database, const ServerRules& rules, std::uint64_t seed)
        : accounts(database),
          objects(database),
          mail(database, objects, rules),
          schedule(database, rules),
          boards(database, rules.playersPerBoard),
          allowances(database),
          tournaments(boards, schedule, objects, allowances, rules),
          hackAttacks(database, boards, schedule, mail, allowances, rules, seed),
          leaderboards(database, objects, allowances, rules) {}

    // Members are constructed in the order declared here, whatever the initializer list says. A
    // member must stay below those its constructor takes: mail needs objects, and hackAttacks
    // needs boards, schedule, mail and allowances.
    Accounts accounts;
    ObjectStore objects;
    Mailboxes mail;
    EventSchedule schedule;
    Boards boards;
    Allowances allowances;
    Tournaments tournaments;
    HackAttacks hackAttacks;
    Leaderboards leaderboards;
};

}  // namespace hollyfen
