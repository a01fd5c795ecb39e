#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/async/Owner.h"
#include "core/time/DateTime.h"

namespace hollyfen {

/// What a play-through has taken, location by location, and where its coins and energy came from.
class Diary final {
public:
    /// What was done while a location was the newest.
    struct Page {
        int spins = 0;
        int energyBet = 0;
        /// Those that had a part in it.
        int sittings = 0;
        Seconds played{};
        /// Since the location before it was completed.
        TimeSpan passed;
    };

    struct Income {
        std::int64_t coins = 0;
        std::int64_t energy = 0;
    };

    explicit Diary(DateTime start) : _pageStart(start) {}

    Page& CurrentPage() { return _page; }
    Income& From(std::string_view source) { return _income[std::string(source)]; }

    void StartSitting();
    /// Closes the page in the middle of a sitting, and gives its row of the table.
    std::string CompleteLocation(int number, DateTime now);

    static std::string Heading();
    /// The last row of the table, and the income by its source.
    std::string Totals() const;

private:
    Page _page;
    Page _total;
    DateTime _pageStart;
    std::map<std::string, Income> _income;
};

}  // namespace hollyfen
