#pragma once

#include <string>

#include "core/Ambient.h"
#include "core/time/DateTime.h"

namespace hollyfen {

/// The device's reminders, which it shows at their time even when the game is closed.
class ILocalNotifications {
public:
    enum class Importance { Low = 2, Default = 3, High = 4 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        /// Local time.
        DateTime fireTime;
        std::string smallIcon;
        std::string largeIcon;
    };

    static ILocalNotifications& Current() { return Ambient<ILocalNotifications>::Get(); }

    virtual ~ILocalNotifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Gives an id that no pending notification has.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace hollyfen
