#include <vector>

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// What the quiz chest may hold. Opened from the entry with the chest's six bounds, it shows the coin and energy
/// ranges; opened from the quiz, it keeps the template's words.
class TrueFalseChestInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("moneyText", moneyText);
        fields("energyText", energyText);
        fields("heartsText", heartsText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        std::vector<int> bounds;
        for (std::size_t i = 0; i < args.Count(); ++i) {
            bounds.push_back(args.GetOr<int>(i));
        }
        if (bounds.size() >= 4) {
            // The upper bounds are never drawn.
            moneyText->SetText(Range(bounds[0], bounds[1] - 1));
            energyText->SetText(Range(bounds[2], bounds[3] - 1));
        }
    }

private:
    static std::string Range(int from, int to) {
        return fmt::format("{} - {}", FormatThousands(from), FormatThousands(to));
    }

    Ref<Label> moneyText;
    Ref<Label> energyText;
    Ref<Label> heartsText;
};

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseChestInfoWindow);

}  // namespace hollyfen
