/*
 * Reaches the girls' dialogs and photos directly through their managers, without going through the
 * screens that lead to them. The two commands that change something step the session once
 * afterwards, while the query only looks.
 */
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PhotoManager.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

void OpenDialog(PlaySession& session, PlayArguments& arguments) {
    // The first number picks the girl, and the second is read only once she has been found:
    // "dialog 3 2" looks up girl 3 and passes 2 to the window.
    const GirlView* girl = GetManager<LocationsController>().Config().FindGirl(static_cast<int>(arguments.Number()));
    if (girl == nullptr) {
        throw Error("there is no such girl");
    }
    GetManager<IWindowManager>().Open(WindowsList::DialogWindow,
                                      {*girl, nullptr, static_cast<int>(arguments.Number())});
    session.Step();
}

void GivePhoto(PlaySession& session, PlayArguments& arguments) {
    GetManager<PhotoManager>().AddMessage(static_cast<int>(arguments.Number()), false);
    session.Step();
}

std::string GetPhoto(PlaySession& /*session*/, PlayArguments& arguments) {
    const auto* status = FindBy(GetManager<PhotoManager>().Messages(), &PhotoManager::MessageStatus::messageId,
                                static_cast<int>(arguments.Number()));
    // A photo that was never given is told apart from one that is merely unread.
    if (status == nullptr) {
        return "none";
    }
    return status->isRead ? "read" : "unread";
}

const PlayCommands commands{
    {"dialog", "GIRL NUMBER", "opens one of a girl's dialogs without buying it", OpenDialog},
    {"give-photo", "ID", "grants a photo, unread", GivePhoto},
    {"get photo", "ID", "read, unread or none", {}, GetPhoto},
};

}  // namespace
}  // namespace hollyfen
