#include "game/competition/ui/PlaceRewardWindow.h"

#include <string>

#include "core/async/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/PlainName.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RewardItem.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/common/ui/PlacePrizes.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr Seconds BeforeFlight = 0.75s;
constexpr Seconds FlyTime = 0.8s;
constexpr Seconds BetweenFlights = 0.5s;
constexpr Seconds AfterLastFlight = 1s;

}  // namespace

void PlaceRewardWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("item", item);
    fields("atlas", atlas);
    fields("claimButton", claimButton);
    fields("animationRoot", animationRoot);
    fields("moneyTarget", moneyTarget);
    fields("energyTarget", energyTarget);
    fields("photoTarget", photoTarget);
    fields("moneyItem", moneyItem);
    fields("energyItem", energyItem);
    fields("photoItem", photoItem);
    fields("windowFade", windowFade);
    fields("avatar", avatar);
    fields("prizes", prizes);
    fields("flightBend", flightBend);
}

void PlaceRewardWindow::ShowPlayerResult(int place, int score, const RewardItem* reward) {
    std::string name = _server ? _server->UserName() : std::string();
    TournamentUtils::GetUserName(true, name);
    std::string avatarName;
    TournamentUtils::GetUserAvatarName(true, avatarName);
    if (avatarName.empty()) {
        avatarName = TournamentUtils::GetSpriteFromName(name, atlas.Names());
    }
    item->Init(place, score, atlas.Find(avatarName), ShownName(name), reward, true);
    if (reward != nullptr) {
        prizes->Show(*reward, _photos ? TournamentRecord::PhotosToGrant(*reward, *_photos) : reward->photoCount);
    }
    ShowAccountAvatar();
}

Task<> PlaceRewardWindow::ShowAccountAvatar() {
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

Task<> PlaceRewardWindow::FlyPrizes(std::array<Action, 3> landed) {
    animationRoot->SetActive(true);
    for (Node* flying : {moneyItem.Get(), energyItem.Get(), photoItem.Get()}) {
        flying->SetParentKeepingWorldPosition(*animationRoot);
    }
    co_await Tween::Fade(*windowFade, 0.0F, FadeTime);
    // Where they go shows once the window has made way.
    energyTarget->SetActive(true);
    if (photoTarget) {
        photoTarget->SetActive(true);
    }
    co_await Delay(BeforeFlight);
    co_await Fly(*moneyItem, moneyTarget->WorldPosition(), std::move(landed[0]));
    co_await Delay(BetweenFlights);
    co_await Fly(*energyItem, energyTarget->WorldPosition(), std::move(landed[1]));
    co_await Delay(BetweenFlights);
    const Node* collection = photoTarget ? &*photoTarget : FindTagged("collectionButton");
    co_await Fly(*photoItem, collection != nullptr ? collection->WorldPosition() : moneyTarget->WorldPosition(),
                 std::move(landed[2]));
    co_await Delay(AfterLastFlight);
}

Task<> PlaceRewardWindow::Fly(Node& flying, Vec2 target, Action landed) const {
    co_await FlyAlong(flying, target, {.duration = FlyTime, .bend = flightBend});
    flying.SetActive(false);
    RunIfSet(landed);
}

}  // namespace hollyfen
