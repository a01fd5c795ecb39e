/*
 * Wires three buttons to one skeleton graphic, with the two skin names taken from the component's
 * fields. The listeners are added once, in OnCreated. They capture the component and not the
 * names, so each click uses the values that the fields hold at that moment.
 */
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace hollyfen {
namespace {

/// A fitting room for whoever draws clothes: two buttons show a skin each, and a third shows both together.
class DressingTest final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("graphic", graphic);
        fields("firstButton", firstButton);
        fields("secondButton", secondButton);
        fields("combinedButton", combinedButton);
        fields("firstSkin", firstSkin);
        fields("secondSkin", secondSkin);
    }

private:
    void OnCreated() override {
        firstButton->onClick.Add(*this, [this] { SetSkin(firstSkin); });
        secondButton->onClick.Add(*this, [this] { SetSkin(secondSkin); });
        // The braces build a temporary list with copies of both names, the first skin before the
        // second, which lives until the call returns.
        combinedButton->onClick.Add(*this, [this] { CombinedSkin({firstSkin, secondSkin}); });
    }

    void SetSkin(std::string_view name) const { graphic->SetSkin(name); }
    void CombinedSkin(const std::vector<std::string>& names) const { graphic->SetSkins(names); }

    Ref<SkeletonGraphic> graphic;
    Ref<Button> firstButton;
    Ref<Button> secondButton;
    Ref<Button> combinedButton;
    std::string firstSkin;
    std::string secondSkin;
};

}  // namespace

HOLLYFEN_COMPONENT(DressingTest);

}  // namespace hollyfen
