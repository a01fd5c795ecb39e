#include <string>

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

void SetFocus(PlaySession& /*session*/, PlayArguments& arguments) {
    Stage::Current().NotifyFocus(arguments.Either("on", "off"));
}

std::string CountReminders(PlaySession& /*session*/, PlayArguments& /*arguments*/) {
    return std::to_string(FileNotifications(Device::Current().dataFolder).Pending().size());
}

const PlayCommands commands{
    {"reinstall", "", "quits, loses the save file, and starts again", Reinstall},
    {"focus", "on|off", "comes back to the game, or leaves it for another program", SetFocus},
    {"get reminders", "", "how many notifications are scheduled", nullptr, CountReminders},
};

}  // namespace
}  // namespace hollyfen
