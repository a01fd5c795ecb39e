#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/ToStringFormatter.h"

namespace hollyfen {

/// A signed length of calendar time in ticks of 100 ns. Any std::chrono duration converts to it (`now + 24h`), and it
/// converts to any floating-point duration. Arithmetic that leaves its range raises OverflowError.
class TimeSpan {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_floating_point_v<Rep>) {
            *this = FromSeconds(std::chrono::duration<double>(duration).count());
        } else {
            _ticks = std::chrono::duration_cast<Duration>(duration).count();
        }
    }

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return Duration(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]", or a number of days. Parse raises FormatError.
    static TimeSpan Parse(std::string_view text);
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr Duration ToDuration() const { return Duration(_ticks); }

    template <std::floating_point Rep, class Period>
    constexpr operator std::chrono::duration<Rep, Period>() const {  // NOLINT(google-explicit-constructor)
        return ToDuration();
    }

    /// The parts of "d.hh:mm:ss.fff", each with the span's sign.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// The form that Parse reads.
    std::string ToString() const;
    /// Fills d, h, m, s and f, doubled for a leading zero, with the parts and no sign: "hh:mm:ss", "mm\\:ss".
    std::string ToString(std::string_view pattern) const;

    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other);
    TimeSpan& operator-=(TimeSpan other);

    friend TimeSpan operator+(TimeSpan left, TimeSpan right) { return left += right; }
    friend TimeSpan operator-(TimeSpan left, TimeSpan right) { return left -= right; }
    friend TimeSpan operator*(TimeSpan span, double factor) { return FromSeconds(span.TotalSeconds() * factor); }
    friend constexpr std::strong_ordering operator<=>(TimeSpan left, TimeSpan right) = default;
    friend std::ostream& operator<<(std::ostream& stream, TimeSpan span);

private:
    std::int64_t _ticks = 0;
};

}  // namespace hollyfen

template <>
struct fmt::formatter<hollyfen::TimeSpan> : hollyfen::ToStringFormatter {};
