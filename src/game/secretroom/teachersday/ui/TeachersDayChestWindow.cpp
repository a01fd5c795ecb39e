#include <string>
#include <vector>

#include "game/common/ui/ChestRevealWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Opens the bought teachers' day chest over what it paid: coins, energy and the wheel's coins, already in the wallet.
/// Its arguments, each optional and read up to the first that is missing, are the money, the energy, the wheel's coins
/// and what to do once the player has taken them.
class TeachersDayChestWindow final : public ChestRevealWindow {
public:
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestRevealWindow::Init(windows, args);
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < AmountCount; ++index) {
            const int* amount = args.TryGet<int>(index);
            if (amount == nullptr) {
                SetTexts(texts);
                return;
            }
            texts.push_back(FormatInFull(*amount));
        }
        SetTexts(texts);
        SetCompletion(args.GetOr<Action>(AmountCount));
    }

private:
    static constexpr std::size_t AmountCount = 3;
};

}  // namespace

HOLLYFEN_COMPONENT(TeachersDayChestWindow);

}  // namespace hollyfen
