#include <string_view>

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// Disables the button beside it while a spin locks the buttons or a reward plays. The last signal wins.
class BlockComponent final : public Component {
    void OnStarted() override {
        Signals::Subscribe<SlotAnimationStateSignal>(
            *this, [this](const SlotAnimationStateSignal& signal) { Block("SlotAnimationState", signal.playing); });
        Signals::Subscribe<BlockInteractableButtonsSignal>(*this, [this](const BlockInteractableButtonsSignal& signal) {
            Block("BlockInteractableButtons", signal.value);
        });
    }

    void Block(std::string_view reason, bool blocked) const {
        GetNode().Require<Button>().SetInteractable(!blocked);
        Log::Info("[BlockComponent][{}]interactable = {}", reason, blocked ? "False" : "True");
    }
};

}  // namespace

HOLLYFEN_COMPONENT(BlockComponent);

}  // namespace hollyfen
