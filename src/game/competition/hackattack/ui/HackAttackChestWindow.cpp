#include <string>
#include <vector>

#include "game/common/ui/ChestRevealWindow.h"

namespace hollyfen {
namespace {

/// The hacker's chest that the player has just bought, opening: its coins, energy and bitcoins, which the purchase has
/// already paid. Takes the three amounts as texts, shown as they stand, and what to do once they have been seen; a
/// missing text keeps the template's.
class HackAttackChestWindow final : public ChestRevealWindow {
public:
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestRevealWindow::Init(windows, args);
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < 3 && args.TryGet<std::string>(index) != nullptr; ++index) {
            texts.push_back(args.Get<std::string>(index));
        }
        SetTexts(texts);
        SetCompletion(args.GetOr<Action>(3));
    }
};

}  // namespace

HOLLYFEN_COMPONENT(HackAttackChestWindow);

}  // namespace hollyfen
