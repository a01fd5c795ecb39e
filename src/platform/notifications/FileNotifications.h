#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/notifications/ILocalNotifications.h"

namespace hollyfen {

class Fields;

/// Reminders on a desktop: the pending ones are listed in a file in the data folder, and nothing shows them.
class FileNotifications final : public ILocalNotifications {
public:
    struct Entry {
        void Describe(Fields& fields);

        int id = 0;
        std::string channel;
        Notification notification;
    };

    /// A missing or broken file gives an empty list.
    explicit FileNotifications(const std::filesystem::path& dataFolder);

    const std::vector<Entry>& Pending() const { return _pending; }

    void RegisterChannel(const Channel& channel) override { _channelName = channel.name; }
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

    void Describe(Fields& fields);

private:
    void Write() const;

    std::filesystem::path _file;
    std::string _channelName;
    int _lastId = 0;
    std::vector<Entry> _pending;
};

}  // namespace hollyfen
