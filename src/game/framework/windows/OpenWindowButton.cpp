#include <string>

#include "engine/ui/Button.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

/// Makes the button beside it open a window that takes no arguments.
class OpenWindowButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("windowKey", windowKey); }

private:
    void OnStarted() override {
        GetNode().Require<Button>().onClick.Add(*this, [this] { _windowManager->Open(windowKey); });
    }

    std::string windowKey;
    GameManagerReference<IWindowManager> _windowManager;
};

}  // namespace

HOLLYFEN_COMPONENT(OpenWindowButton);

}  // namespace hollyfen
