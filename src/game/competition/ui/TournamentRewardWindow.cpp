#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/FeatureGrants.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/ui/PlaceRewardWindow.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/server/CheckConnectionManager.h"

namespace hollyfen {
namespace {

/// A tournament's result: the player's place, score and prize, and a girl's word on it. The claim confirms it with the
/// server, which owes everything at once; the window then shows the quest gifts on the map, opens the place's chest,
/// and flies the prize to its counters, paying each part as it lands. Whatever is left when it goes is paid then.
class TournamentRewardWindow : public PlaceRewardWindow {
public:
    void Describe(Fields& fields) override {
        PlaceRewardWindow::Describe(fields);
        fields("chestItems", chestItems);
        fields("noReward", noReward);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        PlaceRewardWindow::Init(windows, args);
        claimButton->onClick.Add(*this, &TournamentRewardWindow::TryClaimReward);
        if (!_tournaments) {
            return;
        }
        _rank = _tournaments->GetLastRank();
        const int score = _tournaments->GetLastRankScore();
        _lastTournamentType = _tournaments->GetLastTournamentType();
        const TournamentItem* variant = _tournaments->GetTournamentConfig(_lastTournamentType);
        if (variant != nullptr && !variant->dialogKey.empty()) {
            Windows().Open(variant->dialogKey, {true});
        }
        const RewardItem* reward = variant != nullptr && !noReward ? &variant->RewardOf(_rank) : nullptr;
        ShowPlayerResult(_rank, score, reward);
        _qualified = variant != nullptr && score >= variant->cutoff;
    }

protected:
    /// Whether the result's score reached its variant's cutoff.
    bool Qualified() const { return _qualified; }

private:
    Task<> TryClaimReward() {
        if (_blockClaim || !_connection->CheckConnection(true) || !_tournaments) {
            co_return;
        }
        _blockClaim = true;
        const TournamentManager::ClaimResult claim = co_await _tournaments->ClaimReward(!noReward);
        if (!claim.success) {
            // A claim that did not reach the server is made again by the next tap; the window has no other way out.
            _blockClaim = false;
            co_return;
        }
        _payout = claim.payout;
        co_await OnRewardClaimed(claim.kind);
    }

    /// All is owed already: the window only shows it.
    Task<> OnRewardClaimed(Tournament kind) {
        if (noReward) {
            Close();
            co_return;
        }
        co_await ShowQuestMap(kind);
        co_await OpenChest();
        co_await StartFlyAnimation();
        Close();
    }

    Task<> ShowQuestMap(Tournament kind) {
        const TournamentItem* variant = _tournaments->GetTournamentConfig(kind);
        if (!_payout.gifts || variant == nullptr || !IsWindowShipped(variant->questMapWindowKey)) {
            co_return;
        }
        // The map opens the next chests, hands over to its puzzle, and the puzzle's close ends the show.
        const Completion<> finished;
        Signals::Subscribe<AnimationRewardFinishedSignal>(*this, [finished] { finished.Complete(); });
        Windows().Open(variant->questMapWindowKey, {_payout.giftIndex, _payout.questData, *_payout.gifts});
        co_await finished.GetTask();
        Signals::Unsubscribe<AnimationRewardFinishedSignal>(*this);
    }

    Task<> OpenChest() {
        if (_payout.chest == OwedRewards::Debt{} || !OwedRewards::StrikeOff(std::exchange(_payout.chest, {}))) {
            co_return;
        }
        const Completion<> shown;
        GetManager<ChestGrants>().OpenChest(_payout.place->chestId, 1, [shown] { shown.Complete(); });
        co_await shown.GetTask();
    }

    Task<> StartFlyAnimation() {
        for (const Ref<Node>& chest : chestItems) {
            chest->SetActive(false);
        }
        co_await FlyPrizes({[debt = _payout.money] { OwedRewards::Pay(debt); },
                            [debt = _payout.energy] { OwedRewards::Pay(debt); },
                            [debts = _payout.photos] {
                                for (const OwedRewards::Debt debt : debts) {
                                    OwedRewards::Pay(debt);
                                }
                            }});
    }

    void OnDestroyed() override {
        // A close in the middle of the show still pays all that the claim owed.
        for (const OwedRewards::Debt debt : {_payout.money, _payout.energy, _payout.chest}) {
            OwedRewards::Pay(debt);
        }
        for (const OwedRewards::Debt debt : _payout.photos) {
            OwedRewards::Pay(debt);
        }
        PlaceRewardWindow::OnDestroyed();
    }

protected:
    std::vector<Ref<Node>> chestItems;
    /// Only the quest gifts are paid: the place's prize belongs to another window.
    bool noReward = false;

private:
    int _rank = 0;
    Tournament _lastTournamentType = Tournament::None;
    bool _blockClaim = false;
    bool _qualified = false;
    TournamentManager::Payout _payout;
    GameManagerReference<TournamentManager> _tournaments;
    GameManagerReference<CheckConnectionManager> _connection;
};

HOLLYFEN_COMPONENT(TournamentRewardWindow);

/// The qualification's result: whether the score took the player into the finale, with a button that only closes it.
class TournamentQualificationResultWindow final : public TournamentRewardWindow {
public:
    void Describe(Fields& fields) override {
        TournamentRewardWindow::Describe(fields);
        fields("qualifiedText", qualifiedText);
        fields("notQualifiedText", notQualifiedText);
        fields("okButton", okButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        TournamentRewardWindow::Init(windows, args);
        okButton->onClick.Add(*this, [this] { Close(); });
        SetQualified(Qualified());
    }

    void SetQualified(bool qualified) const {
        qualifiedText->SetActive(qualified);
        notQualifiedText->SetActive(!qualified);
    }

private:
    Ref<Node> qualifiedText;
    Ref<Node> notQualifiedText;
    Ref<Button> okButton;
};

HOLLYFEN_COMPONENT(TournamentQualificationResultWindow);

}  // namespace
}  // namespace hollyfen
