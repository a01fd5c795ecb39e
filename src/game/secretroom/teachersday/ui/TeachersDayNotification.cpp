#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace hollyfen {
namespace {

/// A badge that throbs while it shows: a quick swell, and a second's rest.
class TeachersDayNotification final : public Component {
public:
    void OnActivated() override {
        Sequence pulse(*this);
        pulse.Append(Tween::Scale(*this, PulseScale, PulseTime))
            .Append(Tween::Scale(*this, 1.0F, PulseTime))
            .AppendInterval(Rest)
            .SetLoops(Tween::Forever);
        _pulse = pulse;
    }

    void OnDeactivated() override {
        _pulse.Kill();
        GetNode().SetScale(1.0F);
    }

private:
    static constexpr float PulseScale = 1.3F;
    static constexpr Seconds PulseTime = 0.1s;
    static constexpr Seconds Rest = 1s;

    Tween _pulse;
};

}  // namespace

HOLLYFEN_COMPONENT(TeachersDayNotification);

}  // namespace hollyfen
