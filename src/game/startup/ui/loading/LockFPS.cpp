#include "engine/scene/Component.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

/// Holds the game at the frame rate that its per-frame motions were tuned for.
class LockFPS final : public Component {
    void OnStarted() override { Device::Current().targetFrameRate = 60; }
};

}  // namespace

HOLLYFEN_COMPONENT(LockFPS);

}  // namespace hollyfen
