#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// Hides its node while one of the listed windows is open. The closing of any other window hides it too, so it suits
/// nothing that the player needs.
class HideIfWindowOpen final : public Component {
public:
    void Describe(Fields& fields) override { fields("windows", windows); }

private:
    void OnCreated() override {
        Signals::Subscribe<WindowOpenedSignal>(
            *this, [this](const WindowOpenedSignal& signal) { SetActive(!Lists(signal.windowKey)); });
        Signals::Subscribe<WindowClosedSignal>(
            *this, [this](const WindowClosedSignal& signal) { SetActive(Lists(signal.windowKey)); });
    }

    bool Lists(const std::string& windowKey) const { return std::ranges::count(windows, windowKey) > 0; }

    std::vector<std::string> windows;
};

}  // namespace

HOLLYFEN_COMPONENT(HideIfWindowOpen);

}  // namespace hollyfen
