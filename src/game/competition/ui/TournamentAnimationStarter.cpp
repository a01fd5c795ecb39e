#include "engine/scene/Component.h"
#include "game/common/SlotSignals.h"
#include "game/common/ui/SlotRewardsAnimation.h"
#include "game/competition/TournamentManager.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowsList.h"
#include "game/slot/SpinOutcome.h"

namespace hollyfen {
namespace {

/// Shows the points of three tournament symbols flying to the tournament's button.
class TournamentAnimationStarter final : public Component {
public:
private:
    void OnCreated() override {
        Signals::Subscribe<SlotTournamentRewardedSignal>(*this, &TournamentAnimationStarter::OnTournamentRewarded);
    }

    void OnTournamentRewarded(const SlotTournamentRewardedSignal& signal) const {
        if (!_tournaments || _tournaments->CurrentTournament() == Tournament::None) {
            // It ended while the reels turned. The machine still waits to be handed back.
            RunIfSet(signal.callback);
            return;
        }
        SlotRewardsAnimation::Fly(*this, WindowsList::SlotFlyAnimationTournament,
                                  {.amount = signal.bet * TournamentPointsPerBet::Symbols,
                                   .callback = signal.callback,
                                   .sprite = signal.sprite});
    }

    GameManagerReference<TournamentManager> _tournaments;
};

HOLLYFEN_COMPONENT(TournamentAnimationStarter);

}  // namespace
}  // namespace hollyfen
