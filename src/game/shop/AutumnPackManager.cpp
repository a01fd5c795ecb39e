/*
 * Creates one static `SeasonalPacks` entry whose two answers are both false, whatever the
 * shortfall.
 */
#include "game/shop/AutumnPackManager.h"

#include "game/common/SeasonalPacks.h"

namespace hollyfen {
namespace {

const SeasonalPacks::Entry autumnPack(
    [](SeasonalPacks::Shortfall /*shortfall*/) { return AutumnPackManager::TryStartAutumnPack(); },
    &AutumnPackManager::IsPackActive);

}  // namespace
}  // namespace hollyfen
