#include <algorithm>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/startup/ui/mainscreen/UIContainersSwitcher.h"

namespace hollyfen {
namespace {

constexpr float HideAmplitude = 1.7F;
constexpr float ShowAmplitude = 1.2F;

/// Slides its node out when the screen leaves for a container where it does not belong, and back in on arriving at one
/// where it does.
class ButtonAnimator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("containersToShow", containersToShow);
        fields("hideDelta", hideDelta);
        fields("visibleOnStart", visibleOnStart);
        fields("duration", duration);
        fields("period", period);
    }

private:
    // The place is taken at once: under a window, the first frame may come after several moves.
    void OnCreated() override {
        _visiblePosition = GetNode().Position();
        _isVisible = visibleOnStart;
        if (!visibleOnStart) {
            GetNode().SetPosition(_visiblePosition + hideDelta);
        }
        Signals::Subscribe<UIContainerSwitchSignal>(*this, &ButtonAnimator::Switch);
    }

    /// The screen may have opened on any container, before this was listening.
    void OnStarted() override {
        const ContainerType container = GetManager<UIContainersSwitcher>().CurrentContainer();
        Switch({false, container});
        Switch({true, container});
    }

    void Switch(const UIContainerSwitchSignal& signal) {
        const bool belongs = std::ranges::count(containersToShow, signal.currentContainer) > 0;
        if (!signal.isSwitched && _isVisible && !belongs) {
            Hide();
        } else if (signal.isSwitched && !_isVisible && belongs) {
            Show();
        }
    }

    void Hide() {
        Slide(_visiblePosition + hideDelta,
              [period = period](float t) { return EaseInElastic(t, HideAmplitude, period); });
        _isVisible = false;
    }

    void Show() {
        Slide(_visiblePosition, [period = period](float t) { return EaseOutElastic(t, ShowAmplitude, period); });
        _isVisible = true;
    }

    void Slide(Vec2 to, std::function<float(float)> ease) const {
        if (GetNode().IsActiveInScene()) {
            Tween::Move(*this, to, duration).SetEase(std::move(ease));
        } else {
            GetNode().SetPosition(to);
        }
    }

    std::vector<ContainerType> containersToShow;
    Vec2 hideDelta;
    bool visibleOnStart = true;
    Seconds duration = 0.3s;
    float period = 0.25F;
    Vec2 _visiblePosition;
    bool _isVisible = true;
};

}  // namespace

HOLLYFEN_COMPONENT(ButtonAnimator);

}  // namespace hollyfen
