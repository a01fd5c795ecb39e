#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace hollyfen {
namespace {

/// Keeps drags that begin on its node, or below it, from reaching the handlers above.
class DragStopper final : public Component, public IDragHandler {};

}  // namespace

HOLLYFEN_COMPONENT(DragStopper);

}  // namespace hollyfen
