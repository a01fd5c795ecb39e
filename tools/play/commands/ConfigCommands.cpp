/*
 * Changes one top-level field of a named configuration and hands the complete JSON text to the
 * session as the replacement.
 */
#include "core/records/JsonValue.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/config/ConfigManager.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

void SetConfig(PlaySession& session, PlayArguments& arguments) {
    const std::string name = arguments.Word();
    const std::string field = arguments.Word();
    // An unknown name reads as an empty object and so fails the field check below. Fields are only
    // replaced, never added.
    Json config = Json::Parse(GetManager<ConfigManager>().GetLocalConfig(name).value_or("{}"));
    if (config.Find(field) == nullptr) {
        throw Error("no configuration of that name has that field");
    }
    config.Set(field, Json::Parse(arguments.Rest()));
    session.ReplaceConfig(name, config.ToString());
}

const PlayCommands commands{
    {"set config", "NAME FIELD JSON", "changes a configuration from now on; most are read at the next start",
     SetConfig},
};

}  // namespace
}  // namespace hollyfen
