/*
 * Declares the back-end that schedules through ILocalNotifications and keeps its table in
 * DataStorage. The channel and icons are fixed at construction; Initialize must follow before
 * reminders are registered or removed.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/notifications/INotificationSystem.h"
#include "platform/notifications/ILocalNotifications.h"

namespace hollyfen {

/// Schedules reminders on one notification channel, and remembers the device's number for each. None repeats.
class AndroidNotificationSystem final : public INotificationSystem {
public:
    // Saved tables are found by this exact spelling, so a change would lose the numbers already
    // stored.
    static constexpr std::string_view DataIdsKey = "anroid_notification_ids";

    AndroidNotificationSystem(std::string channelId, std::string channelName, std::string channelDescription,
                              std::string smallIcon, std::string largeIcon);

    void Initialize() override;
    void RegisterNotification(const Reminder& reminder) override;
    void UnregisterNotification(const std::string& id) override;
    void UnregisterAllNotifications() override;
    bool IsAuthorized() const override { return true; }
    void Authorize(const NotificationAuthorizeCallback& callback) override;

private:
    using IdTable = std::map<std::string, int>;

    GameManagerReference<DataStorage> _dataStorage;
    ILocalNotifications::Channel _channel;
    std::string _smallIcon;
    std::string _largeIcon;
    // Maps a reminder's id to the number that Send returned for it, which is what Cancel takes.
    IdTable _notificationIds;
};

}  // namespace hollyfen
