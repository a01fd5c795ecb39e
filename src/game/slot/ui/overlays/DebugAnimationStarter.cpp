/*
 * Offers two manual test aids: a key press that starts the linked overlay, and a named method that
 * adds coins to the wallet. Neither depends on the other.
 */
#include <string>

#include "engine/input/Input.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {
namespace {

constexpr int TestCoins = 35'000;

/// For working on an overlay: starts it whenever Space goes down.
class DebugAnimationStarter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("animation", animation);
        fields.Method("AddReward", *this, &DebugAnimationStarter::AddReward);
    }

private:
    void OnCreated() override {
        Input::Current().onKeyPressed.Add(*this, [this](const std::string& key) {
            // The handler is added once at creation, so it has to check for itself whether the
            // component is active.
            if (key == "Space" && IsActiveAndEnabled()) {
                // Starts with default arguments, so no amount is set for the overlay to show.
                animation->StartAnimation({}, {}, {});
            }
        });
    }

    void AddReward() const { _wallet->Increase(TavelCurrencyType::Money, TestCoins); }

    Ref<SlotAnimation> animation;
    GameManagerReference<TavelWallet> _wallet;
};

HOLLYFEN_COMPONENT(DebugAnimationStarter);

}  // namespace
}  // namespace hollyfen
