/*
 * Shows the player's own place, score and prizes in a tournament, and flies the prizes off. The
 * result appears at once with a name and face found locally, and the account's avatar follows if
 * the server delivers one.
 */
#include "game/competition/ui/PlaceRewardWindow.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/PlainName.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RewardItem.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/PlacePrizes.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {
namespace {

constexpr Seconds BetweenFlights = 0.5s;
constexpr Seconds AfterLastFlight = 1s;

}  // namespace

void PlaceRewardWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("item", item);
    fields("atlas", atlas);
    fields("claimButton", claimButton);
    prize.Describe(fields);
    fields("avatar", avatar);
    fields("prizes", prizes);
    fields("flightBend", flightBend);
}

void PlaceRewardWindow::ShowPlayerResult(int place, int score, const RewardItem* reward) {
    // Without a server the name starts empty, and GetUserFace gets the chance to change it.
    std::string name = _server ? _server->UserName() : std::string();
    std::string avatarName;
    TournamentUtils::GetUserFace(true, name, avatarName, atlas.Names());
    item->Init(place, score, atlas.Find(avatarName), ShownName(name), reward, true);
    // A place without a reward still shows its row, but no prizes. Given `_photos`, the photo
    // count is worked out from it instead of taken from the reward.
    if (reward != nullptr) {
        prizes->Show(*reward, _photos ? TournamentRecord::PhotosToGrant(*reward, *_photos) : reward->photoCount);
    }
    // Not awaited, so a slow server does not hold up the window.
    ShowAccountAvatar();
}

Task<> PlaceRewardWindow::ShowAccountAvatar() {
    if (!_server || !_server->IsConnected()) {
        co_return;
    }
    const auto account = co_await _server->GetAccountAsync();
    if (account && !account->user.avatarUrl.empty()) {
        // An avatar that the atlas lacks leaves the present picture in place.
        if (const Sprite sprite = atlas.Find(account->user.avatarUrl)) {
            avatar->SetSprite(sprite);
        }
    }
}

Task<> PlaceRewardWindow::FlyPrizes(std::array<Action, 3> landed) {
    return prize.Fly({.between = BetweenFlights, .afterLast = AfterLastFlight, .bend = flightBend}, std::move(landed));
}

}  // namespace hollyfen
