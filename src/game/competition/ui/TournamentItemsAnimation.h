#pragma once

#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {

class Image;
class Label;

/// The badge of tournament points that pops up and fades away over the slot machine or in the secret room. It takes
/// no tap, dims nothing, and leaves the screen free: the game plays on under it.
class TournamentItemsAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

    /// Each start plays on its own, beside any that is still fading.
    void StartAnimation(Action callback, Action addRewardCallback, Parameters parameters) override;

protected:
    void OnBackgroundClicked() override {}
    Task<> Animate(Parameters parameters, Action addRewardCallback) override;

private:
    Ref<Image> tournamentImage;
    Ref<Label> tournamentText;
    Ref<Node> fxLight1;
    Ref<Node> fxLight2;
    /// How many starts are still playing; the badge hides with the last.
    int _running = 0;
};

}  // namespace hollyfen
