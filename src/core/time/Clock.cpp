/*
 * Answers what time it is by asking the ambient clock for UTC and deriving local time from that
 * clock's own offset. Both clocks therefore deal in UTC.
 */
#include "core/time/Clock.h"

#include <chrono>
#include <ctime>

#include "core/Ambient.h"

namespace hollyfen {

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime Clock::UtcNow() {
    return Ambient<Clock>::Get().ReadUtc();
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    return Ambient<Clock>::Get().ReadUtcOffset(utc);
}

DateTime SystemClock::ReadUtc() const {
    return DateTime::FromUnixSeconds(0) + std::chrono::system_clock::now().time_since_epoch();
}

TimeSpan SystemClock::ReadUtcOffset(DateTime utc) const {
    const std::time_t moment = utc.ToUnixSeconds();
    std::tm local{};
    // `tm_gmtoff` is the seconds east of UTC at that moment, daylight saving included. If the
    // conversion fails, local time equals UTC.
    return std::chrono::seconds(localtime_r(&moment, &local) != nullptr ? local.tm_gmtoff : 0);
}

// The offset must be in place before `Set`, which subtracts it from a local time.
ManualClock::ManualClock(DateTime now, TimeSpan utcOffset) : _utcOffset(utcOffset) {
    Set(now);
}

void ManualClock::Set(DateTime now) {
    // In a zone two hours ahead, a local 10:00 is stored as 08:00.
    _utcTicks = (now.Kind() == DateTimeKind::Utc ? now : now - _utcOffset.load()).Ticks();
}

void ManualClock::Advance(TimeSpan span) {
    _utcTicks = (ReadUtc() + span).Ticks();
}

DateTime ManualClock::ReadUtc() const {
    return DateTime::FromTicks(_utcTicks, DateTimeKind::Utc);
}

}  // namespace hollyfen
