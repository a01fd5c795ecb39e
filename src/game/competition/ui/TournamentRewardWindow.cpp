#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/ChestRewardManager.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/PlainName.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/common/ui/PlacePrizes.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/competition/TournamentManager.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowsList.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/server/NakamaServer.h"
#include "game/startup/CheckConnectionManager.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr Seconds BeforeFlight = 0.75s;
constexpr Seconds FlyTime = 0.8s;
constexpr Seconds BetweenFlights = 0.5s;
constexpr Seconds AfterLastFlight = 1s;

/// A tournament's result: the player's place, score and prize, and a girl's word on it. The claim confirms it with the
/// server, which owes everything at once; the window then shows the quest gifts on the map, opens the place's chest,
/// and flies the prize to its counters, paying each part as it lands. Whatever is left when it goes is paid then.
class TournamentRewardWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("item", item);
        fields("atlas", atlas);
        fields("claimButton", claimButton);
        fields("animationRoot", animationRoot);
        fields("moneyTarget", moneyTarget);
        fields("energyTarget", energyTarget);
        fields("moneyItem", moneyItem);
        fields("energyItem", energyItem);
        fields("photoItem", photoItem);
        fields("chestItems", chestItems);
        fields("windowFade", windowFade);
        fields("avatar", avatar);
        fields("noReward", noReward);
        fields("prizes", prizes);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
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
        const auto spriteNames = atlas.Names();
        std::string name = _server ? _server->UserName() : std::string();
        TournamentUtils::GetUserName(true, name);
        std::string avatarName;
        TournamentUtils::GetUserAvatarName(true, avatarName);
        if (avatarName.empty()) {
            avatarName = TournamentUtils::GetSpriteFromName(name, spriteNames);
        }
        const RewardItem* reward = variant != nullptr && !noReward ? &variant->RewardOf(_rank) : nullptr;
        item->Init(_rank, score, atlas.Find(avatarName), ShownName(name), reward, true);
        if (reward != nullptr) {
            prizes->Show(*reward, _photos ? TournamentRecord::PhotosToGrant(*reward, *_photos) : reward->photoCount);
        }
        _qualified = variant != nullptr && score >= variant->cutoff;
        ShowAccountAvatar();
    }

protected:
    /// Whether the result's score reached its variant's cutoff.
    bool Qualified() const { return _qualified; }

private:
    Task<> ShowAccountAvatar() {
        if (!_server || !_server->IsConnected()) {
            co_return;
        }
        const auto account = co_await _server->GetAccountAsync();
        if (account && !account->user.avatarUrl.empty()) {
            if (const Sprite sprite = atlas.Find(account->user.avatarUrl)) {
                avatar->SetSprite(sprite);
            }
        }
    }

    Task<> TryClaimReward() {
        if (_blockClaim || !_connection->CheckConnection(true) || !_tournaments) {
            co_return;
        }
        _blockClaim = true;
        const TournamentManager::ClaimResult claim = co_await _tournaments->ClaimReward(!noReward);
        if (!claim.success) {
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
        GetManager<ChestRewardManager>().ChestRewardProvider().OpenChest(_payout.place->chestId, 1,
                                                                         [shown] { shown.Complete(); });
        co_await shown.GetTask();
    }

    Task<> StartFlyAnimation() {
        for (const Ref<Node>& chest : chestItems) {
            chest->SetActive(false);
        }
        animationRoot->SetActive(true);
        for (Node* flying : {moneyItem.Get(), energyItem.Get(), photoItem.Get()}) {
            flying->SetParentKeepingWorldPosition(*animationRoot);
        }
        co_await Tween::Fade(*windowFade, 0.0F, FadeTime);
        co_await Delay(BeforeFlight);
        co_await Fly(*moneyItem, moneyTarget->WorldPosition(), {_payout.money});
        co_await Delay(BetweenFlights);
        co_await Fly(*energyItem, energyTarget->WorldPosition(), {_payout.energy});
        co_await Delay(BetweenFlights);
        const Node* collection = FindTagged("collectionButton");
        co_await Fly(*photoItem, collection != nullptr ? collection->WorldPosition() : moneyTarget->WorldPosition(),
                     _payout.photos);
        co_await Delay(AfterLastFlight);
    }

    Task<> Fly(Node& flying, Vec2 target, std::vector<OwedRewards::Debt> debts) const {
        const FlightToCounter flight{.duration = FlyTime, .bend = 0.4F};
        co_await FlyAlong(flying, target, flight);
        flying.SetActive(false);
        for (const OwedRewards::Debt debt : debts) {
            OwedRewards::Pay(debt);
        }
    }

    void OnDestroyed() override {
        // A close in the middle of the show still pays all that the claim owed.
        for (const OwedRewards::Debt debt : {_payout.money, _payout.energy, _payout.chest}) {
            OwedRewards::Pay(debt);
        }
        for (const OwedRewards::Debt debt : _payout.photos) {
            OwedRewards::Pay(debt);
        }
        AnimatedWindow::OnDestroyed();
    }

protected:
    Ref<TournamentRecord> item;
    SpriteAtlas atlas;
    Ref<Button> claimButton;
    /// Holds the flying icons and the counters that they fly to, which stay in sight while the rest fades.
    Ref<Node> animationRoot;
    Ref<Node> moneyTarget;
    Ref<Node> energyTarget;
    Ref<Node> moneyItem;
    Ref<Node> energyItem;
    Ref<Node> photoItem;
    std::vector<Ref<Node>> chestItems;
    Ref<Node> windowFade;
    Ref<Image> avatar;
    /// Only the quest gifts are paid: the place's prize belongs to another window.
    bool noReward = false;
    Ref<PlacePrizes> prizes;

private:
    int _rank = 0;
    Tournament _lastTournamentType = Tournament::None;
    bool _blockClaim = false;
    bool _qualified = false;
    TournamentManager::Payout _payout;
    GameManagerReference<TournamentManager> _tournaments;
    GameManagerReference<NakamaServer> _server;
    GameManagerReference<CheckConnectionManager> _connection;
    GameManagerReference<PhotoProgress> _photos;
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
