#include <optional>

#include "engine/ui/Button.h"
#include "game/common/HackAttackSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/ui/PlaceRewardWindow.h"
#include "game/framework/Signals.h"
#include "game/server/CheckConnectionManager.h"

namespace hollyfen {

/// The end of a hack attack: the player's place, bitcoins and prize. Claiming it, or closing the window, pays the prize
/// and flies its coins, energy and photos to where they go.
class HackAttackRewardWindow final : public PlaceRewardWindow {
public:
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        PlaceRewardWindow::Init(windows, args);
        claimButton->onClick.Add(*this, [this] { TryClaimReward({}); });
        const auto& results = _hackAttack->RewardsToClaim();
        if (results.empty()) {
            return;
        }
        const HistoryRecord& result = results.back();
        _userReward = _hackAttack->Config().RewardOf(result.place);
        Signals::Fire(HackAttackFinished{result.score});
        ShowPlayerResult(result.place, result.score, &_userReward);
    }

private:
    /// Closing claims first, and the window goes at the end of the flight.
    void OnCloseRequested() override {
        if (_rewardClaimed) {
            PlaceRewardWindow::OnCloseRequested();
        } else {
            TryClaimReward([this] { PlaceRewardWindow::OnCloseRequested(); });
        }
    }

    void TryClaimReward(Action done) {
        const auto* connection = ManagersHolder::TryGetManager<CheckConnectionManager>();
        if (_blockClaim || connection == nullptr || !connection->CheckConnection(true)) {
            RunIfSet(done);
            return;
        }
        _blockClaim = true;
        Claim(std::move(done));
    }

    Task<> Claim(Action done) {
        const std::optional<RewardItem> paid = co_await _hackAttack->ClaimAndPayReward();
        if (!paid) {
            _blockClaim = false;
            RunIfSet(done);
            co_return;
        }
        // Paid already: the counters leave the prize out until its icons land, or the window goes.
        _moneyInFlight.emplace(TavelCurrencyType::Money, paid->moneyAmount);
        _energyInFlight.emplace(TavelCurrencyType::Energy, paid->energyAmount);
        co_await FlyPrizes({[this] { _moneyInFlight.reset(); }, [this] { _energyInFlight.reset(); }, {}});
        _rewardClaimed = true;
        RunIfSet(done);
        if (!IsClosing()) {
            Close();
        }
    }

    GameManagerReference<HackAttackManager> _hackAttack;
    RewardItem _userReward;
    /// Whatever has not landed when the window goes lands then.
    std::optional<AmountInFlight> _moneyInFlight;
    std::optional<AmountInFlight> _energyInFlight;
    bool _blockClaim = false;
    bool _rewardClaimed = false;
};

HOLLYFEN_COMPONENT(HackAttackRewardWindow);

}  // namespace hollyfen
