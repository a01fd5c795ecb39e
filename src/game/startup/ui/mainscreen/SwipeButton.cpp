#include "engine/ui/Button.h"
#include "game/common/MainScreenSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// Makes the button beside it count as a swipe, and so be refused whenever a swipe would be.
class SwipeButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("direction", direction); }

private:
    void OnCreated() override {
        GetNode().Require<Button>().onClick.Add(*this, [this] { Signals::Fire(SwipeSignal{direction}); });
    }

    Direction direction = Direction::Right;
};

}  // namespace

HOLLYFEN_COMPONENT(SwipeButton);

}  // namespace hollyfen
