#pragma once

#include <atomic>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace hollyfen {

/// The calendar's time and zone. The static functions read the clock installed with `Ambient<Clock>::Scope`.
class Clock {
public:
    virtual ~Clock() = default;

    static DateTime Now();
    static DateTime UtcNow();
    /// Local midnight at the start of today.
    static DateTime Today() { return Now().Date(); }
    /// How far local time is ahead of UTC at that moment.
    static TimeSpan UtcOffsetAt(DateTime utc);

    virtual DateTime ReadUtc() const = 0;
    virtual TimeSpan ReadUtcOffset(DateTime utc) const = 0;
};

/// The device's own time and zone.
class SystemClock final : public Clock {
public:
    DateTime ReadUtc() const override;
    TimeSpan ReadUtcOffset(DateTime utc) const override;
};

/// A clock that moves only when told to, in a zone with a fixed offset. Other threads may read it meanwhile.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime now = DateTime(2026, 3, 2, 10, 0, 0), TimeSpan utcOffset = {});

    /// `now` is local time unless its kind is UTC.
    void Set(DateTime now);
    void Advance(TimeSpan span);
    /// Travels to another zone: UTC stays and local time moves.
    void SetUtcOffset(TimeSpan utcOffset) { _utcOffset = utcOffset; }

    DateTime ReadUtc() const override;
    TimeSpan ReadUtcOffset(DateTime /*utc*/) const override { return _utcOffset; }

private:
    std::atomic<std::int64_t> _utcTicks;
    std::atomic<TimeSpan> _utcOffset;
};

}  // namespace hollyfen
