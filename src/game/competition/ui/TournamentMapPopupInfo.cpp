#include "game/common/ui/MapInfoPopup.h"

namespace hollyfen {
namespace {

/// The popup beside a chest of a tournament's gift route. Its template adds the points at which the gift is reached.
class TournamentMapPopupInfo final : public MapInfoPopup {};

HOLLYFEN_COMPONENT(TournamentMapPopupInfo);

}  // namespace
}  // namespace hollyfen
