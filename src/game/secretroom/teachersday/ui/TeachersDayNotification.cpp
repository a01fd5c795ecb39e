#include "engine/scene/Component.h"
#include "game/common/ui/BadgePulse.h"

namespace hollyfen {
namespace {

/// A badge that throbs while it shows, with the beat of every badge that wants attention.
class TeachersDayNotification final : public Component {
public:
    void OnActivated() override { _pulse = BadgePulse(GetNode()); }

    void OnDeactivated() override {
        _pulse.Kill();
        GetNode().SetScale(1.0F);
    }

private:
    Tween _pulse;
};

}  // namespace

HOLLYFEN_COMPONENT(TeachersDayNotification);

}  // namespace hollyfen
