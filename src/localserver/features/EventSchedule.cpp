/*
 * Works out which events are on or coming, from a weekly rota that is computed afresh for the time
 * asked and from events stored in the database. RotaEntries picks one run for each kind, Entries
 * adds finales and stored events to those, and FindOpen searches the result. No run of the rota is
 * stored, so a change of its rules moves the runs at once.
 */
#include "localserver/features/EventSchedule.h"

#include <algorithm>

namespace hollyfen {
namespace {

// The Unix epoch fell on a Thursday, so the first Monday begins four days after it.
constexpr std::int64_t FirstMonday = std::int64_t{4} * 24 * 60 * 60;
constexpr std::int64_t HoursPerWeek = std::int64_t{7} * 24;

/// The run of a slot's kind that is under way, or else its next.
EventWindow NextRun(const EventRota& rota, const EventRota::Slot& slot, std::int64_t turn, DateTime now) {
    // A rota week may be shorter than a real one, and slot hours shrink with it: a week of 10
    // minutes is 600 seconds, and 24 hours become 600 * 24 / 168 = 85 seconds.
    const std::int64_t week = std::int64_t{rota.weekMinutes} * 60;
    const std::int64_t period = week * std::ssize(slot.kinds);
    const std::int64_t length = week * slot.hours / HoursPerWeek;
    const std::int64_t firstStart = FirstMonday + turn * week + week * slot.startHour / HoursPerWeek;
    // Counts the runs that are over. With a period of 604800 and a length of 172800, 100000
    // seconds after the first start give 532000 / 604800 = 0, the run under way; 200000 seconds
    // give 632000 / 604800 = 1, the next.
    const std::int64_t finishedRuns = (now.ToUnixSeconds() - (firstStart + length) + period) / period;
    const std::int64_t start = firstStart + finishedRuns * period;
    return {slot.kinds[static_cast<std::size_t>(turn)], DateTime::FromUnixSeconds(start),
            DateTime::FromUnixSeconds(start + length - 1)};
}

}  // namespace

std::vector<EventWindow> EventSchedule::RotaEntries(List list, DateTime now) const {
    std::vector<EventWindow> entries;
    if (_database.SelectOne<int>("SELECT 1 FROM stopped_rotas WHERE list = ?", list)) {
        return entries;
    }
    for (const EventRota::Slot& slot : list == List::Events ? _rules.rota.events : _rules.rota.weekdayEvents) {
        for (std::int64_t turn = 0; turn < std::ssize(slot.kinds); ++turn) {
            const EventWindow run = NextRun(_rules.rota, slot, turn, now);
            // A kind may stand in several slots or turns; the run that starts first wins, in the
            // place where the kind was first listed.
            const auto listed = std::ranges::find(entries, run.kind, &EventWindow::kind);
            if (listed == entries.end()) {
                entries.push_back(run);
            } else if (run.start < listed->start) {
                *listed = run;
            }
        }
    }
    return entries;
}

std::vector<EventWindow> EventSchedule::Entries(List list, DateTime now) const {
    std::vector<EventWindow> entries;
    for (const EventWindow& run : RotaEntries(list, now)) {
        // The query looks at both lists, because a hack attack added to one also displaces the
        // rota's in the other. Skipping the run skips its finale as well.
        const bool replaced =
            run.kind == Tournament::HackAttack &&
            _database.SelectOne<int>("SELECT 1 FROM added_events WHERE kind = ? AND ? BETWEEN start_at AND end_at",
                                     run.kind, now);
        if (replaced) {
            continue;
        }
        entries.push_back(run);
        if (const Tournament finale = _rules.RulesOf(run.kind).finaleId; finale != Tournament::None) {
            entries.push_back({finale, run.start, run.end});
        }
    }
    // Stored events stay listed after they end, so a caller that needs a running one must check
    // IsOpen, as FindOpen does.
    const auto added = _database.Select<EventWindow, Tournament, DateTime, DateTime>(
        "SELECT kind, start_at, end_at FROM added_events WHERE list = ? ORDER BY rowid", list);
    entries.insert(entries.end(), added.begin(), added.end());
    return entries;
}

std::optional<EventWindow> EventSchedule::FindOpen(DateTime now, const std::function<bool(Tournament)>& wanted) const {
    for (const List list : {List::Events, List::WeekdayEvents}) {
        for (const EventWindow& entry : Entries(list, now)) {
            if (wanted(entry.kind) && entry.IsOpen(now)) {
                return entry;
            }
        }
    }
    return std::nullopt;
}

void EventSchedule::Add(List list, const EventWindow& window) {
    _database.Run("INSERT INTO added_events VALUES (?, ?, ?, ?)", list, window.kind, window.start, window.end);
}

void EventSchedule::Clear(List list) {
    _database.Run("DELETE FROM added_events WHERE list = ?", list);
    _database.Run("INSERT OR IGNORE INTO stopped_rotas VALUES (?)", list);
}

void EventSchedule::ReplaceHackAttack(DateTime start, DateTime end) {
    _database.Run("DELETE FROM added_events WHERE kind = ?", Tournament::HackAttack);
    Add(List::WeekdayEvents, {Tournament::HackAttack, start, end});
}

}  // namespace hollyfen
