/*
 * Turns the state of the wallet, energy, daily bonus and locations into dated notifications.
 * Start-up and regained focus wipe the registered set, and lost focus builds it anew from the
 * state at that moment, so a reminder is not corrected in place. A winning spin adds the dressing
 * reminders even while the game is in front. Every path ends in Schedule, which translates the
 * text and hands it to the manager under an id.
 */
#include "game/server/notifications/TavelNotifications.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "core/math/Random.h"
#include "core/time/Clock.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/server/notifications/NotificationsManager.h"
#include "game/server/notifications/ReminderTimes.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr auto ReturnAfter = 72h;

// Counted from midnight: half past twelve.
constexpr auto DressingTime = 12h + 30min;
constexpr int DressingDays = 5;
constexpr int DressingTriple = 3;

// Three cycles of seven texts cover 21 evenings in a row, each at 18:25.
constexpr auto EveningTime = 18h + 25min;
constexpr std::size_t EveningTexts = 7;
constexpr int EveningCycles = 3;

/// The stages in the first location that open the tournaments.
constexpr int TournamentProgress = 12;

// `clock` says by which clock `day` and `time` are read: Friday 12h in UTC is one instant for all
// players, while Sunday 11h local follows the device.
struct TournamentReminder {
    const char* idPrefix;
    const char* textKey;
    DayOfWeek day;
    TimeSpan time;
    DateTimeKind clock;
};

constexpr TournamentReminder TournamentReminders[] = {
    {"TournamentFri", "Push/Tournament/Text_1", DayOfWeek::Friday, 12h, DateTimeKind::Utc},
    {"TournamentSun", "Push/Tournament/Text_2", DayOfWeek::Sunday, 11h, DateTimeKind::Local},
    {"TournamentMon", "Push/Tournament/Text_3", DayOfWeek::Monday, 12h, DateTimeKind::Utc},
};

}  // namespace

HOLLYFEN_COMPONENT(TavelNotifications);

void TavelNotifications::Initialize() {
    _notifications->UnregisterAllNotifications();
    Signals::Subscribe<OnSlotFired>(*this, &TavelNotifications::OnSpin);
    _isInitialized = true;
}

void TavelNotifications::OnFocusChanged(bool focused) {
    if (!_isInitialized || !_notifications) {
        return;
    }
    if (focused) {
        _notifications->UnregisterAllNotifications();
        return;
    }
    ScheduleFullEnergy();
    Schedule("RemindNotification", "Push/Notif_Return_To_Game", Clock::Now() + ReturnAfter);
    ScheduleDressing();
    ScheduleDailyBonus();
    ScheduleEvenings();
    ScheduleTournaments();
}

void TavelNotifications::OnSpin(const OnSlotFired& spin) {
    // The items are counted wherever they stand in the result, so they need not be neighbours.
    if (std::ranges::count(spin.result, SlotMachineItem::Dressing) >= DressingTriple) {
        ScheduleDressing();
    }
}

void TavelNotifications::ScheduleFullEnergy() {
    if (!_wallet || !_energy) {
        return;
    }
    const EnergyOutlook outlook{.energy = _wallet->GetCurrency(TavelCurrencyType::Energy),
                                .maxEnergy = _energy->MaxEnergy(),
                                .tickAmount = _energy->TickEnergyAmount(),
                                .cooldown = std::chrono::seconds(_energy->CooldownSeconds()),
                                .untilNextTick = _energy->TimeLeft()};
    // TimeUntilFullEnergy takes only energy below the maximum, so a full or overfull wallet gets
    // no reminder.
    if (outlook.energy < outlook.maxEnergy) {
        Schedule("EnergyNotification", "Push/Notif_Full_Energy", Clock::Now() + TimeUntilFullEnergy(outlook));
    }
}

void TavelNotifications::ScheduleDressing() {
    if (!_locations || !_locations->AnyClothesWon()) {
        return;
    }
    for (int day = 0; day < DressingDays; ++day) {
        // `day + 1` leaves out today: leaving on a Monday gives Tuesday to Saturday, with ids 0 to
        // 4.
        Schedule(fmt::format("DressingNotification{}", day), "Push/Notif_Dressing",
                 Clock::Today().AddDays(day + 1) + DressingTime);
    }
}

void TavelNotifications::ScheduleDailyBonus() {
    // A missing manager counts as no time left, and a bonus that is already due gives no reminder
    // either.
    if (const TimeSpan left = _dailyBonus ? _dailyBonus->GetTimeLeft() : TimeSpan(); left > TimeSpan::Zero()) {
        Schedule("DailyBonusNotification", "Push/Notif_Daily_Bonus", Clock::Now() + left);
    }
}

void TavelNotifications::ScheduleEvenings() {
    // At 17:00 the first evening is today's, at 20:00 tomorrow's.
    const DateTime first = NextTimeOfDay(Clock::Now(), EveningTime);
    // `day` runs on across the cycles, so the second begins at day 7 and the ids go from 1 to 21
    // without a clash.
    for (int cycle = 0, day = 0; cycle < EveningCycles; ++cycle) {
        std::array<int, EveningTexts> texts{};
        std::iota(texts.begin(), texts.end(), 1);
        // A fresh shuffle for each cycle keeps a text from repeating within its seven days, though
        // the last of one cycle may also open the next.
        Random::Shuffle(texts);
        for (const int text : texts) {
            Schedule(fmt::format("EveningNotification_{}", day + 1), fmt::format("Push/Evening/Text_{}", text),
                     first.AddDays(day));
            ++day;
        }
    }
}

void TavelNotifications::ScheduleTournaments() {
    if (!_locations || _locations->GetTotalProgressForLocation(0) < TournamentProgress) {
        return;
    }
    for (const TournamentReminder& reminder : TournamentReminders) {
        // WeeklyTimes works by the kind of the `now` it is given, so the reminder's clock has to
        // be chosen here.
        const DateTime now = reminder.clock == DateTimeKind::Utc ? Clock::UtcNow() : Clock::Now();
        for (int week = 0; const DateTime date : WeeklyTimes(now, reminder.day, reminder.time)) {
            Schedule(fmt::format("{}{}", reminder.idPrefix, week++), reminder.textKey, date);
        }
    }
}

void TavelNotifications::Schedule(std::string id, const std::string& textKey, DateTime fireDate) {
    _notifications->RegisterNotification({std::move(id), Translate("Push/Push_Title"), Translate(textKey), fireDate});
}

}  // namespace hollyfen
