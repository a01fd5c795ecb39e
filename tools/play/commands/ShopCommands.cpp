#include "game/shop/TempPacksManager.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

void StartPack(PlaySession& session, PlayArguments& arguments) {
    if (!GetManager<TempPacksManager>().ActivatePack(arguments.Word(), true)) {
        throw Error("that pack already runs, or is not configured");
    }
    session.Step();
}

const PlayCommands commands{
    {"start-pack", "ID", "starts a temporary pack and opens its window", StartPack},
};

}  // namespace
}  // namespace hollyfen
