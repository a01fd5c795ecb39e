#include "core/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/framework/windows/WindowBack.h"

namespace hollyfen {
namespace {

/// Whether a tap would reach the button: at its centre, or, for one that fills a window, beside what lies on its
/// centre.
bool IsWithinReach(const Node& node) {
    const Rect rect = node.WorldRect();
    for (const Vec2 spot : {Vec2{0.5F, 0.5F}, Vec2{0.05F, 0.5F}, Vec2{0.95F, 0.5F}, Vec2{0.5F, 0.05F}}) {
        if (Input::Current().PointerTargetAt(rect.At(spot)) == &node) {
            return true;
        }
    }
    return false;
}

/// Lets the back key stand in for the close button on this node: the window's bar hears it, or, for a layer of the main
/// screen, which has no bar, the button itself. It acts only when a tap would reach that button, so it closes the top
/// window alone, and none that the player has to answer or that the tutorial holds open.
class BackKey final : public Component {
    void OnCreated() override { Input::Current().onKeyPressed.Add(*this, &BackKey::OnKeyPressed); }

    Task<> OnKeyPressed(std::string key) {
        const Node& node = GetNode();
        const auto* bar = node.GetComponentInParents<WindowBack>();
        if (key == "Escape" && node.Require<Button>().IsInteractable() && IsWithinReach(node)) {
            // The window below must not be uncovered while this very key press is still going round.
            co_await NextFrame();
            if (bar != nullptr) {
                bar->OnBackClick();
            } else if (node.IsActiveInScene()) {
                node.Require<Button>().OnPointerClick({});
            }
        }
    }
};

}  // namespace

HOLLYFEN_COMPONENT(BackKey);

}  // namespace hollyfen
