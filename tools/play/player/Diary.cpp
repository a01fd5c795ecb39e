/*
 * Keeps the tallies of a play-through and prints them as a table with fixed column widths, which
 * Heading and Row must share. Spins, bets and times gather on the open page and join the total
 * when its location is completed, whereas sittings are added to both at once.
 */
#include "play/player/Diary.h"

#include <utility>

#include <fmt/core.h>

namespace hollyfen {
namespace {

std::string Row(std::string_view title, const Diary::Page& page) {
    return fmt::format("{:>10}{:>8}{:>8}{:>10}{:>9.0f}{:>7.1f}", title, page.spins, page.energyBet, page.sittings,
                       page.played / 1min, page.passed.TotalDays());
}

}  // namespace

void Diary::StartSitting() {
    ++_page.sittings;
    ++_total.sittings;
}

std::string Diary::CompleteLocation(int number, DateTime now) {
    // The page start moves to now as the old one is read: completions on days 3 and 5 give 3 and 2
    // days.
    _page.passed = now - std::exchange(_pageStart, now);
    _total.spins += _page.spins;
    _total.energyBet += _page.energyBet;
    _total.played += _page.played;
    _total.passed = _total.passed + _page.passed;
    // The sitting goes on into the next location, so the new page starts with one. The total does
    // not count it again, so it can be less than the sum of the rows.
    return Row(std::to_string(number), std::exchange(_page, {.sittings = 1, .passed = {}}));
}

std::string Diary::Heading() {
    return "  location   spins  energy  sittings  minutes   days";
}

std::string Diary::Totals() const {
    std::string text = Row("all", _total) + "\n\n      from         coins  energy";
    for (const auto& [source, income] : _income) {
        text += fmt::format("\n{:>10}{:>14}{:>8}", source, income.coins, income.energy);
    }
    return text;
}

}  // namespace hollyfen
