#include "core/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/framework/windows/WindowBack.h"

namespace hollyfen {
namespace {

/// Lets the back key stand in for the close button on this node. It acts only when a tap would reach that button, so
/// it closes the top window alone, and none that the player has to answer or that the tutorial holds open.
class BackKey final : public Component {
    void OnCreated() override { Input::Current().onKeyPressed.Add(*this, &BackKey::OnKeyPressed); }

    Task<> OnKeyPressed(std::string key) {
        const Node& node = GetNode();
        const auto* bar = node.GetComponentInParents<WindowBack>();
        if (key == "Escape" && bar != nullptr && node.Require<Button>().IsInteractable() &&
            Input::Current().PointerTargetAt(node.WorldRect().Center()) == &node) {
            // The window below must not be uncovered while this very key press is still going round.
            co_await NextFrame();
            bar->OnBackClick();
        }
    }
};

}  // namespace

HOLLYFEN_COMPONENT(BackKey);

}  // namespace hollyfen
