#include <string>
#include <utility>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "game/common/ui/ChestRevealWindow.h"

namespace hollyfen {
namespace {

/// The bought costume chest opens: its coins, its energy and, when one dropped, a costume piece. A tap lets the rewards
/// go, and then the window hands back to the event window.
class HalloweenChestWindow final : public ChestRevealWindow {
public:
    void Describe(Fields& fields) override {
        ChestRevealWindow::Describe(fields);
        fields("cloth", cloth);
        fields("clothSprite", clothSprite);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestRevealWindow::Init(windows, args);
        SetTexts(args.GetOr<std::vector<std::string>>(0));
        _callback = args.GetOr<Action>(1);
        SetCompletion([this] { RunIfSet(std::exchange(_callback, {})); });
        const auto* piece = args.TryGet<Sprite>(2);
        const bool dropped = piece != nullptr && *piece;
        cloth->SetActive(dropped);
        if (dropped) {
            clothSprite->SetSprite(*piece);
        }
    }

private:
    /// However the window went, the event window hears of it once.
    void OnClose() override {
        ChestRevealWindow::OnClose();
        RunIfSet(std::exchange(_callback, {}));
    }

    Ref<Node> cloth;
    Ref<Image> clothSprite;

    Action _callback;
};

}  // namespace

HOLLYFEN_COMPONENT(HalloweenChestWindow);

}  // namespace hollyfen
