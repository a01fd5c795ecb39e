#include <string>
#include <vector>

#include "game/common/ui/ChestRevealWindow.h"
#include "game/framework/format/FormatExtensions.h"

namespace hollyfen {
namespace {

/// Above this a chest's amount shows in thousands.
constexpr int LargestInFull = 1000;

/// The quiz chest that the player has just bought, opening: its questions, coins and energy, which the purchase has
/// already paid. Takes the three amounts in that order and what to do once they have been seen.
class TrueOrFalseChestWindow final : public ChestRevealWindow {
public:
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestRevealWindow::Init(windows, args);
        std::vector<std::string> texts;
        for (const int amount : args.GetOr<std::vector<int>>(0)) {
            texts.push_back(FormatWholeThousands(amount, LargestInFull));
        }
        SetTexts(texts);
        SetCompletion(args.GetOr<Action>(1));
    }
};

}  // namespace

HOLLYFEN_COMPONENT(TrueOrFalseChestWindow);

}  // namespace hollyfen
