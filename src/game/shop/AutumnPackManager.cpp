#include "game/shop/AutumnPackManager.h"

#include "game/slot/EnergyOffers.h"

namespace hollyfen {
namespace {

const EnergyOffers::Entry autumnPack(&AutumnPackManager::TryStartAutumnPack);

}  // namespace
}  // namespace hollyfen
