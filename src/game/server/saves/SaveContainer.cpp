/*
 * Gives the save container the class name and field names by which its record is described.
 */
#include "game/server/saves/SaveContainer.h"

namespace hollyfen {
namespace {

const ClassEntry savedClass = SavedClass<SaveContainer>("GameCore.SaveSystem.SaveContainer");

}  // namespace

void SaveContainer::Describe(Fields& fields) {
    fields("containers", containers);
    fields("saveTime", saveTime);
    fields("deviceUUID", deviceUUID);
}

}  // namespace hollyfen
