#pragma once

#include <array>

#include "core/async/Task.h"
#include "engine/draw/SpriteAtlas.h"
#include "game/common/ui/PrizeFlight.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Button;
class Image;
class NakamaServer;
class PhotoProgress;
class PlacePrizes;
class TournamentRecord;
struct RewardItem;

/// The end of a board, a tournament's or the hack attack's: the player's row with the place and score, what the place
/// wins, and a claim that flies the prize to its counters while the rest of the window fades. A derived window says
/// whose board it is, how the claim is confirmed and what each landing pays.
class PlaceRewardWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;

protected:
    /// The player's row, with the face that the player chose, else the one that goes with the name; and, for a place
    /// that wins something, its prizes, promising only photos not yet owned.
    void ShowPlayerResult(int place, int score, const RewardItem* reward);
    /// The money, the energy and the photo fly in turn to where they go; each calls its `landed` as it arrives.
    Task<> FlyPrizes(std::array<Action, 3> landed);

    Ref<TournamentRecord> item;
    SpriteAtlas atlas;
    Ref<Button> claimButton;
    PrizeFlight prize;
    Ref<Image> avatar;
    Ref<PlacePrizes> prizes;
    /// How the prizes' ways bend towards the counters (0 for straight).
    float flightBend = 0.0F;

    GameManagerReference<NakamaServer> _server;

private:
    Task<> ShowAccountAvatar();

    GameManagerReference<PhotoProgress> _photos;
};

}  // namespace hollyfen
