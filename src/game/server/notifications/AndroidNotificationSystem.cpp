/*
 * Keeps a table from reminder ids to the device's numbers, because cancelling needs the number.
 * Initialize loads the table and must run before the rest; saving it lets a later run cancel what
 * an earlier one scheduled.
 */
#include "game/server/notifications/AndroidNotificationSystem.h"

#include <utility>

namespace hollyfen {

AndroidNotificationSystem::AndroidNotificationSystem(std::string channelId, std::string channelName,
                                                     std::string channelDescription, std::string smallIcon,
                                                     std::string largeIcon)
    : _channel{std::move(channelId), std::move(channelName), std::move(channelDescription),
               ILocalNotifications::Importance::High},
      _smallIcon(std::move(smallIcon)),
      _largeIcon(std::move(largeIcon)) {}

void AndroidNotificationSystem::Initialize() {
    // Send names the channel by its id, so it is registered before any reminder.
    ILocalNotifications::Current().RegisterChannel(_channel);
    _notificationIds = _dataStorage->TryGetData<IdTable>(DataIdsKey).value_or(IdTable());
}

void AndroidNotificationSystem::RegisterNotification(const Reminder& reminder) {
    // Without this, the new number would overwrite the old one and leave the earlier notification
    // impossible to cancel by id.
    UnregisterNotification(reminder.id);
    const int number = ILocalNotifications::Current().Send(
        {reminder.title, reminder.text, reminder.fireDate, _smallIcon, _largeIcon}, _channel.id);
    // The table comes with the save, perhaps from another device, so a stale entry may hold the same number.
    std::erase_if(_notificationIds, [number](const auto& entry) { return entry.second == number; });
    // If the loaded table is {a: 7} and Send returns 7 for b, the result is {b: 7}, and removing a
    // later cannot cancel b.
    _notificationIds[reminder.id] = number;
    _dataStorage->PutData(DataIdsKey, _notificationIds);
}

void AndroidNotificationSystem::UnregisterNotification(const std::string& id) {
    // An unknown id gives an empty node, so nothing is cancelled or saved.
    if (const auto known = _notificationIds.extract(id)) {
        ILocalNotifications::Current().Cancel(known.mapped());
        _dataStorage->PutData(DataIdsKey, _notificationIds);
    }
}

void AndroidNotificationSystem::UnregisterAllNotifications() {
    ILocalNotifications::Current().CancelAll();
    _dataStorage->PutData(DataIdsKey, nullptr);
}

void AndroidNotificationSystem::Authorize(const NotificationAuthorizeCallback& callback) {
    // Calling an empty std::function would throw.
    if (callback) {
        callback(true);
    }
}

}  // namespace hollyfen
