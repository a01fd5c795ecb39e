#pragma once

#include <memory>
#include <string>

#include "game/framework/ManagersHolder.h"
#include "game/server/notifications/INotificationSystem.h"

namespace hollyfen {

/// Passes reminders on to the device's back-end, except those whose time has passed.
class NotificationsManager final : public IGameManager {
public:
    explicit NotificationsManager(std::unique_ptr<INotificationSystem> system);

    void RegisterNotification(const Reminder& reminder);
    void UnregisterNotification(const std::string& id);
    void UnregisterAllNotifications();
    bool IsAuthorized() const { return _system->IsAuthorized(); }
    void Authorize(const NotificationAuthorizeCallback& callback) { _system->Authorize(callback); }

private:
    std::unique_ptr<INotificationSystem> _system;
};

}  // namespace hollyfen
