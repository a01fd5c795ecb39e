#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/HackAttackSignals.h"
#include "game/common/PlainName.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/common/ui/PlacePrizes.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/NakamaServer.h"
#include "game/startup/CheckConnectionManager.h"

namespace hollyfen {
namespace {

constexpr Seconds FlyTime = 0.8s;
constexpr Seconds NextFlight = 0.5s;

}  // namespace

/// The end of a hack attack: the player's place, bitcoins and prize. Claiming it, or closing the window, pays the prize
/// and flies its coins, energy and photos to where they go.
class HackAttackRewardWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("item", item);
        fields("atlas", atlas);
        fields("claimButton", claimButton);
        fields("animationRoot", animationRoot);
        fields("energyTarget", energyTarget);
        fields("moneyTarget", moneyTarget);
        fields("photoTarget", photoTarget);
        fields("moneyItem", moneyItem);
        fields("energyItem", energyItem);
        fields("photoItem", photoItem);
        fields("windowFade", windowFade);
        fields("avatar", avatar);
        fields("prizes", prizes);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _spriteNames = atlas.Names();
        claimButton->onClick.Add(*this, [this] { TryClaimReward({}); });
        const auto& results = _hackAttack->RewardsToClaim();
        if (results.empty()) {
            return;
        }
        const HistoryRecord& result = results.back();
        std::string name = _server ? _server->UserName() : "";
        TournamentUtils::GetUserName(true, name);
        std::string avatarName;
        TournamentUtils::GetUserAvatarName(true, avatarName);
        if (avatarName.empty()) {
            avatarName = TournamentUtils::GetSpriteFromName(name, _spriteNames);
        }
        _userReward = _hackAttack->Config().RewardOf(result.place);
        Signals::Fire(HackAttackFinished{result.score});
        item->Init(result.place, result.score, atlas.Find(avatarName), ShownName(name), &_userReward, true);
        prizes->Show(_userReward,
                     _photos ? TournamentRecord::PhotosToGrant(_userReward, *_photos) : _userReward.photoCount);
        ShowAccountAvatar();
    }

private:
    Task<> ShowAccountAvatar() {
        if (!_server) {
            co_return;
        }
        const auto account = co_await _server->GetAccountAsync();
        if (account && !account->user.avatarUrl.empty()) {
            avatar->SetSprite(atlas.Find(account->user.avatarUrl));
        }
    }

    /// Closing claims first, and the window goes at the end of the flight.
    void OnCloseRequested() override {
        if (_rewardClaimed) {
            AnimatedWindow::OnCloseRequested();
        } else {
            TryClaimReward([this] { AnimatedWindow::OnCloseRequested(); });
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
        co_await Fly();
        _rewardClaimed = true;
        RunIfSet(done);
        if (!IsClosing()) {
            Close();
        }
    }

    Task<> Fly() {
        for (Node* icon : {&*moneyItem, &*energyItem, &*photoItem}) {
            const Vec2 at = icon->WorldPosition();
            icon->SetParent(*animationRoot);
            icon->SetWorldPosition(at);
        }
        co_await Tween::Fade(*windowFade, 0.0F, 0.3s);
        // Where they go shows once the window has made way.
        energyTarget->SetActive(true);
        photoTarget->SetActive(true);
        co_await Delay(0.75s);

        FlyIcon(*moneyItem, *moneyTarget, [this] { _moneyInFlight.reset(); });
        co_await Delay(NextFlight);
        FlyIcon(*energyItem, *energyTarget, [this] { _energyInFlight.reset(); });
        co_await Delay(NextFlight);
        FlyIcon(*photoItem, *photoTarget, {});
        co_await Delay(1s);
    }

    void FlyIcon(Node& icon, const Node& target, Action landed) {
        FlyAlong(icon, target.WorldPosition(), {.duration = FlyTime})
            .OnComplete(*this, [&icon, landed = std::move(landed)] {
                icon.Destroy();
                RunIfSet(landed);
            });
    }

    Ref<TournamentRecord> item;
    SpriteAtlas atlas;
    Ref<Button> claimButton;
    Ref<Node> animationRoot;
    Ref<Node> energyTarget;
    /// The window's own coin counter, in place of the main screen's, which a window hides.
    Ref<Node> moneyTarget;
    /// Where the photos go: the collection's button.
    Ref<Node> photoTarget;
    Ref<Node> moneyItem;
    Ref<Node> energyItem;
    Ref<Node> photoItem;
    Ref<Node> windowFade;
    Ref<Image> avatar;
    Ref<PlacePrizes> prizes;

    GameManagerReference<HackAttackManager> _hackAttack;
    GameManagerReference<PhotoProgress> _photos;
    GameManagerReference<NakamaServer> _server;
    RewardItem _userReward;
    std::vector<std::string> _spriteNames;
    /// Whatever has not landed when the window goes lands then.
    std::optional<AmountInFlight> _moneyInFlight;
    std::optional<AmountInFlight> _energyInFlight;
    bool _blockClaim = false;
    bool _rewardClaimed = false;
};

HOLLYFEN_COMPONENT(HackAttackRewardWindow);

}  // namespace hollyfen
