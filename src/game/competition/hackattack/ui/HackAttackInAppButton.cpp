#include "game/common/ui/InAppPurchaseButton.h"
#include "game/competition/hackattack/HackAttackManager.h"

namespace hollyfen {

/// Sells the bitcoin pack. The hack attack credits it, as the store's grant, whatever becomes of the button.
class HackAttackInAppButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("iapButton", iapButton); }

private:
    void OnCreated() override { iapButton->Init(std::string(HackAttackManager::BitcoinPackId)); }

    Ref<InAppPurchaseButton> iapButton;
};

HOLLYFEN_COMPONENT(HackAttackInAppButton);

}  // namespace hollyfen
