/*
 * Checks which reminders are pending once the game loses focus, and that regaining focus clears
 * them. The fixture builds the notification and location managers. Each of its tests then calls
 * Initialize on TavelNotifications, changes game state and drives it through focus changes or slot
 * signals. Results are read back from the platform's pending list, mostly by translated text. The
 * last test calls the time calculations directly, without a fixture.
 */
#include "game/collection/vip/VipClubManager.h"
#include "game/common/SlotSignals.h"
#include "game/locations/LocationsController.h"
#include "game/server/notifications/AndroidNotificationSystem.h"
#include "game/server/notifications/NotificationsManager.h"
#include "game/server/notifications/ReminderTimes.h"
#include "game/server/notifications/TavelNotifications.h"
#include "game/slot/EnergyManager.h"
#include "support/game/ShippedConfig.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Reminders : public ViewTest {
protected:
    // The members below are initialised before this body runs, so the scheduling component is
    // attached before NotificationsManager exists. The tests call Initialize later, when both are
    // there.
    Reminders() {
        ManagersHolder::Create<NotificationsManager>(
            std::make_unique<AndroidNotificationSystem>("channel", "Name", "About", "icon_0", "icon_1"));
    }

    const std::vector<FileNotifications::Entry>& Pending() { return platform.services.notifications->Pending(); }

    // Entries are matched by their translated text, so the result depends on the current language.
    // Dates keep the order of the pending list, which the ElementsAre checks rely on.
    std::vector<DateTime> DatesOf(const std::string& textKey) {
        std::vector<DateTime> dates;
        for (const auto& entry : Pending()) {
            if (entry.notification.text == Translate(textKey)) {
                dates.push_back(entry.notification.fireTime);
            }
        }
        return dates;
    }

    void SetFocus(bool focused) { engine.GetStage().NotifyFocus(focused); }

    TavelNotifications& scheduling = root.AddChild("Reminders").AddComponent<TavelNotifications>();
    LocationsController& locations = ManagersHolder::Create<LocationsController>(
        ShippedConfig<LocationsGirlsConfig>("LocationsGirls"), ShippedConfig<GirlClothesList>("DressingItems"),
        Weak<DataStorage>(storage), false);
};

TEST_F(Reminders, LeavingSchedulesAndReturningCancels) {
    // Losing focus before Initialize must schedule nothing.
    SetFocus(false);
    EXPECT_THAT(Pending(), IsEmpty());

    scheduling.Initialize();
    SetFocus(false);
    EXPECT_THAT(DatesOf("Push/Notif_Return_To_Game"), ElementsAre(Clock::Now() + 72h));
    for (int text = 1; text <= 7; ++text) {
        EXPECT_THAT(DatesOf(fmt::format("Push/Evening/Text_{}", text)), SizeIs(3));
    }
    // Seven texts with three dates each make 21 evenings. Counted from today as day 0, the last
    // one falls on day 20.
    EXPECT_EQ(Pending().back().notification.fireTime, Clock::Today().AddDays(20) + 18h + 25min);
    // A second FileNotifications on the same folder shows that the list reached the disk and is
    // not just held in memory: 21 evening texts and one return reminder make 22.
    EXPECT_THAT(FileNotifications(platform.dataFolder.Path()).Pending(), SizeIs(22));

    SetFocus(true);
    EXPECT_THAT(FileNotifications(platform.dataFolder.Path()).Pending(), IsEmpty());
}

TEST_F(Reminders, EnergyIsAnnouncedOnlyWhileSomeIsMissing) {
    TavelWallet& wallet = ManagersHolder::Create<TavelWallet>();
    ManagersHolder::Create<VipClubManager>(ShippedConfig<VipClubConfig>("VipClubConfig"));
    EnergyManager& energy = ManagersHolder::Create<EnergyManager>(EnergyConfig{50, 300, 5});
    wallet.SetCurrency(TavelCurrencyType::Energy, energy.MaxEnergy());
    energy.Initialize();
    scheduling.Initialize();
    SetFocus(false);
    EXPECT_THAT(DatesOf("Push/Notif_Full_Energy"), IsEmpty());

    wallet.Decrease(TavelCurrencyType::Energy, 10);
    SetFocus(false);
    // With ten energy missing, the expected wait is the rest of the running countdown plus one
    // more full cooldown.
    EXPECT_THAT(DatesOf("Push/Notif_Full_Energy"),
                ElementsAre(Clock::Now() + energy.TimeLeft() + std::chrono::seconds(energy.CooldownSeconds())));
}

TEST_F(Reminders, ADressingTripleSchedulesFiveAndNeverDoublesThem) {
    using enum SlotMachineItem;
    scheduling.Initialize();
    Signals::Fire(OnSlotFired{{Dressing, Dressing, Dressing}});
    // The first triple came while no clothes were available and scheduled nothing. From here on
    // one item is available, so the mixed spin below shows that the triple itself is needed too.
    locations.Progress().progress.at(0).clothesStates.at(0).isAvailable = true;
    Signals::Fire(OnSlotFired{{Dressing, Dressing, Money}});
    EXPECT_THAT(Pending(), IsEmpty());

    Signals::Fire(OnSlotFired{{Dressing, Dressing, Dressing}});
    EXPECT_THAT(Pending(), SizeIs(5));
    SetFocus(false);
    // Losing focus runs the general scheduling on top of the five that the triple has left
    // pending. The count must stay at five, not grow to ten.
    ASSERT_THAT(DatesOf("Push/Notif_Dressing"), SizeIs(5));
    EXPECT_EQ(DatesOf("Push/Notif_Dressing")[0], Clock::Today() + 24h + 12h + 30min);
}

TEST_F(Reminders, TournamentsFollowTheirOwnClocksAndSkipWhatHasPassed) {
    clock.SetUtcOffset(3h);
    clock.Set(DateTime(2026, 3, 8, 12, 0, 0));
    scheduling.Initialize();
    // Gift 11 is the last value tried that brings no tournament reminders; with gift 12, below,
    // they appear.
    locations.Progress().progress.at(0).currentGiftId = 11;
    SetFocus(false);
    EXPECT_THAT(DatesOf("Push/Tournament/Text_1"), IsEmpty());

    locations.Progress().progress.at(0).currentGiftId = 12;
    SetFocus(false);
    EXPECT_THAT(DatesOf("Push/Tournament/Text_1"),
                ElementsAre(DateTime(2026, 3, 13, 15), DateTime(2026, 3, 20, 15), DateTime(2026, 3, 27, 15)));
    // 8 March 2026 is a Sunday, like 15 and 22 March. The clock already shows noon, so that day's
    // 11:00 is past and two dates remain, while the Friday text still has all three.
    EXPECT_THAT(DatesOf("Push/Tournament/Text_2"), ElementsAre(DateTime(2026, 3, 15, 11), DateTime(2026, 3, 22, 11)));
}

TEST(ReminderTimes, TheEveningTurnsAtItsVeryMinuteAndEnergyCountsInFives) {
    // The result lies strictly later than the given moment: one second before 18:25 gives the same
    // day, and 18:25:00 itself gives the next day.
    EXPECT_EQ(NextTimeOfDay(DateTime(2026, 3, 2, 18, 24, 59), 18h + 25min), DateTime(2026, 3, 2, 18, 25));
    EXPECT_EQ(NextTimeOfDay(DateTime(2026, 3, 2, 18, 25, 0), 18h + 25min), DateTime(2026, 3, 3, 18, 25));
    // 620 s is the 20 s left on the countdown plus two cooldowns of 300 s. One short of the
    // maximum, below, needs the 20 s alone.
    EXPECT_EQ(TimeUntilFullEnergy({34, 50, 10, 300s, 20s}), 620s);
    EXPECT_EQ(TimeUntilFullEnergy({49, 50, 10, 300s, 20s}), 20s);
}

}  // namespace
}  // namespace hollyfen
