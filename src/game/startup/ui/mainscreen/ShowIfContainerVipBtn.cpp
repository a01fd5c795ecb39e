#include "game/common/PlayerProgress.h"
#include "game/startup/ui/mainscreen/ShowIfContainer.h"

namespace hollyfen {
namespace {

/// Shows what belongs to the VIP button on its container, and only while the club is open.
class ShowIfContainerVipBtn final : public ShowIfContainer {
protected:
    void Switch(const UIContainerSwitchSignal& signal) override {
        if (signal.isSwitched && _vipClubManager->IsUnlocked()) {
            ShowIfContainer::Switch(signal);
        } else {
            SetActive(false);
        }
    }

private:
    GameManagerReference<VipProgress> _vipClubManager;
};

}  // namespace

HOLLYFEN_COMPONENT(ShowIfContainerVipBtn);

}  // namespace hollyfen
