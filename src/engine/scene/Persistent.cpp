#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace hollyfen {
namespace {

/// Makes its node outlive scene loads.
class Persistent final : public Component {
    void OnCreated() override { Stage::Current().KeepAcrossScenes(GetNode()); }
};

}  // namespace

HOLLYFEN_COMPONENT(Persistent);

}  // namespace hollyfen
