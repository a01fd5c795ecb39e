#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/time/DateTime.h"
#include "localserver/ServerRules.h"
#include "localserver/store/Database.h"

namespace hollyfen {

/// One run of an event. Both ends are inside.
struct EventWindow {
    /// An event is over this much early, so that a client whose clock runs a little fast finds its result.
    static constexpr std::chrono::seconds ClockSkew{2};

    bool IsOpen(DateTime now) const { return start <= now && now + ClockSkew < end; }

    Tournament kind = Tournament::None;
    DateTime start;
    DateTime end;
};

/// The two lists of events: what the rota gives, and then what developers have added.
class EventSchedule {
public:
    enum class List { Events, WeekdayEvents };

    EventSchedule(Database& database, const ServerRules& rules) : _database(database), _rules(rules) {}

    /// Of each kind in the rota, the run that is under way or else the next, followed by its finale.
    std::vector<EventWindow> Entries(List list, DateTime now) const;
    /// The first open entry of a wanted kind, as the client reads the lists.
    std::optional<EventWindow> FindOpen(DateTime now, const std::function<bool(Tournament)>& wanted) const;

    void Add(List list, const EventWindow& window);
    /// Also stops the list's rota.
    void Clear(List list);
    /// Takes the place of every other hack attack until it ends.
    void ReplaceHackAttack(DateTime start, DateTime end);

private:
    std::vector<EventWindow> RotaEntries(List list, DateTime now) const;

    Database& _database;
    const ServerRules& _rules;
};

}  // namespace hollyfen
