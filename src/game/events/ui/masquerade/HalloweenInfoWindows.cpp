// The masquerade's two info windows: what a raid's bet does for the chance of a piece, and what the chest holds.
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/events/HalloweenManager.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// The smallest bet of each step of the raid's chance of a piece.
constexpr std::array<int, 6> BetSteps{1, 5, 7, 10, 25, 50};

class HalloweenBigInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("chances", chances);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        for (std::size_t index = 0; index < chances.size() && index < BetSteps.size(); ++index) {
            const int chance = HalloweenManager::GetClothesDropChance(BetSteps[index]);
            chances[index]->SetText(Translate("Body/Chance") + " " + std::to_string(chance) + "%");
        }
    }

private:
    std::vector<Ref<Label>> chances;
};

class HalloweenSmallInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("coinsText", coinsText);
        fields("energyText", energyText);
        fields("chanceText", chanceText);
    }

    /// Each of the coins, the energy and the chance is written only when it is given.
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        if (const auto* coins = args.TryGet<std::string>(0)) {
            coinsText->SetText(Translate("Buttons/Bucks") + " " + *coins);
        }
        if (const auto* energy = args.TryGet<std::string>(1)) {
            energyText->SetText(Translate("Buttons/Energy") + " " + *energy);
        }
        if (const auto* chance = args.TryGet<int>(2)) {
            chanceText->SetText(Translate("Body/Chance") + " " + std::to_string(*chance) + "%");
        }
    }

private:
    Ref<Label> coinsText;
    Ref<Label> energyText;
    Ref<Label> chanceText;
};

}  // namespace

HOLLYFEN_COMPONENT(HalloweenBigInfoWindow);
HOLLYFEN_COMPONENT(HalloweenSmallInfoWindow);

}  // namespace hollyfen
