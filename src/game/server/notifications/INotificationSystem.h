#pragma once

#include <functional>
#include <string>

#include "core/time/DateTime.h"

namespace hollyfen {

/// A reminder for the player, under an id of the game's own.
struct Reminder {
    std::string id;
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireDate;
    bool everyday = false;
};

using NotificationAuthorizeCallback = std::function<void(bool authorized)>;

/// One kind of device's way of scheduling reminders.
class INotificationSystem {
public:
    virtual ~INotificationSystem() = default;

    virtual void Initialize() = 0;
    /// Takes the place of an earlier reminder with the same id.
    virtual void RegisterNotification(const Reminder& reminder) = 0;
    virtual void UnregisterNotification(const std::string& id) = 0;
    virtual void UnregisterAllNotifications() = 0;
    virtual bool IsAuthorized() const = 0;
    /// The callback may be empty.
    virtual void Authorize(const NotificationAuthorizeCallback& callback) = 0;
};

}  // namespace hollyfen
