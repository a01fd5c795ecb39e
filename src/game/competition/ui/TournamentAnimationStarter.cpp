#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/common/SlotSignals.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TournamentSignals.h"
#include "game/common/ui/SlotRewardsAnimation.h"
#include "game/competition/CompetitionWindows.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/ui/TournamentItemsAnimation.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

bool TournamentRuns(const GameManagerReference<TournamentManager>& tournaments) {
    return tournaments && tournaments->CurrentTournament() != Tournament::None;
}

/// On the slot machine: the badge of points from a girl or a teacher, and the flight of the points of three
/// tournament symbols to the tournament's button.
class TournamentAnimationStarter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("tournamentItemsAnimation", tournamentItemsAnimation);
        fields("slotTournamentAnimation", slotTournamentAnimation);
    }

private:
    void OnCreated() override {
        Signals::Subscribe<AddTournamentItemsSignal>(*this, &TournamentAnimationStarter::OnAddTournamentItems);
        Signals::Subscribe<SlotTournamentRewardedSignal>(*this, &TournamentAnimationStarter::OnTournamentRewarded);
    }

    void OnAddTournamentItems(const AddTournamentItemsSignal& signal) const {
        if (TournamentRuns(_tournaments) && signal.useAnimation) {
            tournamentItemsAnimation->StartAnimation({}, {}, {.amount = signal.amount});
        }
    }

    void OnTournamentRewarded(const SlotTournamentRewardedSignal& signal) const {
        if (!TournamentRuns(_tournaments)) {
            // It ended while the reels turned. The machine still waits to be handed back.
            RunIfSet(signal.callback);
            return;
        }
        const int points = signal.bet * TournamentPointsPerBet::Symbols;
        SlotRewardsAnimation::Fly(*this, WindowsList::SlotFlyAnimationTournament,
                                  {.amount = points, .callback = [callback = signal.callback, points] {
                                       RunIfSet(callback);
                                       Signals::Fire(TournamentRewardTextSignal{points});
                                   }});
    }

    Ref<TournamentItemsAnimation> tournamentItemsAnimation;
    /// Kept beside the badge; the points of the symbols fly in the window instead.
    OptionalRef<SlotAnimation> slotTournamentAnimation;
    GameManagerReference<TournamentManager> _tournaments;
};

HOLLYFEN_COMPONENT(TournamentAnimationStarter);

/// In the secret room: the badge of the points that a teacher's level brings.
class SecretRoomTournament final : public Component {
public:
    void Describe(Fields& fields) override { fields("tournamentItemsAnimation", tournamentItemsAnimation); }

private:
    void OnActivated() override {
        Signals::Subscribe<AddTournamentItemsSignal>(*this, &SecretRoomTournament::OnAddTournamentItems);
    }
    void OnDeactivated() override { Signals::Unsubscribe<AddTournamentItemsSignal>(*this); }

    void OnAddTournamentItems(const AddTournamentItemsSignal& signal) const {
        if (TournamentRuns(_tournaments)) {
            tournamentItemsAnimation->StartAnimation({}, {}, {.amount = signal.amount});
        }
    }

    Ref<TournamentItemsAnimation> tournamentItemsAnimation;
    GameManagerReference<TournamentManager> _tournaments;
};

HOLLYFEN_COMPONENT(SecretRoomTournament);

/// The flying points show the running tournament's own icon.
class TournamentFlyRewardItem final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("image", image);
        fields("sprites", sprites);
    }

private:
    void OnCreated() override {
        const TournamentItem* variant = _tournaments ? _tournaments->CurrentTournamentVariant() : nullptr;
        if (variant != nullptr && !sprites.empty()) {
            image->SetSprite(
                sprites[static_cast<std::size_t>(std::clamp(variant->idx, 0, static_cast<int>(sprites.size()) - 1))]);
        }
    }

    Ref<Image> image;
    /// One for each tournament's `idx`.
    std::vector<Sprite> sprites;
    GameManagerReference<TournamentManager> _tournaments;
};

HOLLYFEN_COMPONENT(TournamentFlyRewardItem);

}  // namespace
}  // namespace hollyfen
