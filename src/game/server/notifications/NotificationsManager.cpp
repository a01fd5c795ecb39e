/*
 * Owns the device's back-end, initializes it at construction and logs what is passed on. The
 * back-end must not be null, as it is used without a check.
 */
#include "game/server/notifications/NotificationsManager.h"

#include <utility>

#include "core/Log.h"
#include "core/text/Format.h"
#include "core/time/Clock.h"

namespace hollyfen {

NotificationsManager::NotificationsManager(std::unique_ptr<INotificationSystem> system) : _system(std::move(system)) {
    _system->Initialize();
}

void NotificationsManager::RegisterNotification(const Reminder& reminder) {
    // A reminder due at this very moment still passes. A refused one never reaches the back-end,
    // so an earlier reminder with the same id stays scheduled.
    if (Clock::Now() > reminder.fireDate) {
        Log::Info("Unable to register notification in past");
        return;
    }
    _system->RegisterNotification(reminder);
    Log::Info("Notification was registered: id={} title={} text={} fireDate={} everyday={}", reminder.id,
              reminder.title, reminder.text, reminder.fireDate, FormatArg(reminder.everyday).ToString());
}

void NotificationsManager::UnregisterNotification(const std::string& id) {
    _system->UnregisterNotification(id);
    Log::Info("Notification with id {} was unregistered", id);
}

void NotificationsManager::UnregisterAllNotifications() {
    _system->UnregisterAllNotifications();
    Log::Info("All notifications was unregistered");
}

}  // namespace hollyfen
