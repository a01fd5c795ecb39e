/*
 * Fills the window's prepared rows once, in Init, from the configured steal amounts, and leaves
 * the template's texts when there is no hack attack manager.
 */
#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

constexpr std::string_view BetMultiplierFormat = "X{}";
constexpr std::string_view RewardFormat = "{}-{}";

}  // namespace

/// What a robbery takes at each bet, the highest bet first.
class HackAttackInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("items", items);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
        if (hackAttack == nullptr) {
            return;
        }
        const std::vector<StealAmount>& rows = hackAttack->Config().stealAmounts;
        // Stops at the shorter list: spare items keep their template texts, and when there are too
        // few items the first configured rows are left out.
        for (std::size_t item = 0; item < items.size() && item < rows.size(); ++item) {
            // Reads from the back, so the highest bet comes first only if the config lists bets in
            // ascending order. With 5 rows, item 0 takes row 4.
            const StealAmount& row = rows[rows.size() - 1 - item];
            const auto texts = items[item]->GetComponentsInChildren<Label>(true);
            if (texts.size() >= 2) {
                texts[0]->SetText(fmt::format(fmt::runtime(BetMultiplierFormat), row.bet));
                texts[1]->SetText(fmt::format(fmt::runtime(RewardFormat), row.min, row.max));
            }
        }
    }

private:
    std::vector<Ref<Node>> items;
};

HOLLYFEN_COMPONENT(HackAttackInfoWindow);

}  // namespace hollyfen
