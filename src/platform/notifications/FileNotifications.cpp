/*
 * Keeps the pending reminders in memory and mirrors them to a JSON file. Describe names the stored
 * fields both for the constructor, which reads them, and for Write, which replaces the whole file
 * after a change to the list.
 */
#include "platform/notifications/FileNotifications.h"

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/records/Json.h"

namespace hollyfen {

void FileNotifications::Entry::Describe(Fields& fields) {
    fields("id", id);
    fields("channel", channel);
    fields("fireTime", notification.fireTime);
    fields("title", notification.title);
    fields("text", notification.text);
    fields("smallIcon", notification.smallIcon);
    fields("largeIcon", notification.largeIcon);
}

FileNotifications::FileNotifications(const std::filesystem::path& dataFolder)
    : _file(dataFolder / "notifications.json") {
    try {
        ReadJson(Json::Parse(Files::TryRead(_file).value_or("{}")), ValueOf(*this));
    } catch (const Error& error) {
        Log::Warning("Ignoring {}: {}", _file.string(), error.what());
        // Reading may fail partway, so entries that were already read are dropped too.
        _pending.clear();
    }
}

void FileNotifications::Describe(Fields& fields) {
    fields("channelName", _channelName);
    // The last id is stored so that numbering goes on after a restart: after 7 comes 8, even if 7
    // was cancelled.
    fields("lastId", _lastId);
    fields("pending", _pending);
}

int FileNotifications::Send(const Notification& notification, const std::string& channelId) {
    _pending.push_back({++_lastId, channelId, notification});
    Write();
    return _lastId;
}

void FileNotifications::Cancel(int id) {
    if (std::erase_if(_pending, [id](const Entry& entry) { return entry.id == id; }) > 0) {
        Write();
    }
}

void FileNotifications::CancelAll() {
    if (!_pending.empty()) {
        _pending.clear();
        Write();
    }
}

void FileNotifications::Write() const {
    try {
        Files::Replace(_file, ToJson(*this));
    } catch (const FileError& error) {
        // The list in memory keeps its change, and the next write that succeeds stores it.
        Log::Warning("{}", error.what());
    }
}

}  // namespace hollyfen
