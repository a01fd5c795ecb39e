#include <filesystem>
#include <string>
#include <system_error>

#include "core/io/Files.h"
#include "engine/scene/Stage.h"
#include "platform/Device.h"
#include "platform/SaveFile.h"
#include "platform/notifications/FileNotifications.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

void Reinstall(PlaySession& session, PlayArguments& /*arguments*/) {
    const std::filesystem::path save = SaveFile::Current().Path();
    session.Quit();
    Files::Remove(save);
    session.Launch();
}

/// Whatever the game writes while it quits is thrown away, so the next start finds only what was on disk before.
void Kill(PlaySession& session, PlayArguments& /*arguments*/) {
    namespace fs = std::filesystem;
    const fs::path folder = Device::Current().dataFolder;
    const fs::path before = fs::path(folder).concat(".before-kill");
    fs::remove_all(before);
    fs::create_directory(before);
    // With workers on threads a file can be written meanwhile: one that is renamed away was not yet whole on disk.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code vanished;
        fs::copy(entry.path(), before / entry.path().filename(), fs::copy_options::recursive, vanished);
        if (vanished && vanished != std::errc::no_such_file_or_directory) {
            throw fs::filesystem_error("cannot keep the data folder", entry.path(), vanished);
        }
    }
    session.Quit();
    fs::remove_all(folder);
    fs::rename(before, folder);
    session.Launch();
}

void SetFocus(PlaySession& /*session*/, PlayArguments& arguments) {
    Stage::Current().NotifyFocus(arguments.Either("on", "off"));
}

std::string CountReminders(PlaySession& /*session*/, PlayArguments& /*arguments*/) {
    return std::to_string(FileNotifications(Device::Current().dataFolder).Pending().size());
}

const PlayCommands commands{
    {"reinstall", "", "quits, loses the save file, and starts again", Reinstall},
    {"kill", "", "ends the game at once, as a crash or a flat battery would, and starts it again", Kill},
    {"focus", "on|off", "comes back to the game, or leaves it for another program", SetFocus},
    {"get reminders", "", "how many notifications are scheduled", nullptr, CountReminders},
};

}  // namespace
}  // namespace hollyfen
