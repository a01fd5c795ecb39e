#pragma once

#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {

class Label;
class Shutters;

enum class RaidForm { Regular, HackAttack, Masquerade };

/// The banner that announces a raid over the slot screen. It cannot be skipped.
class SlotRaidAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

    /// Ends behind the closed shutters, where the raid scene takes over.
    Task<> PlayBanner(RaidForm form, int tournamentPoints);

private:
    Task<> Animate(Parameters parameters, Action handOver) override;
    Task<> ShowTournamentPoints();

    Ref<Node> fxLight1;
    Ref<Node> fxLight2;
    Ref<Node> robberyIcon;
    Ref<Shutters> shutters;
    Ref<Node> tournamentImage;
    Ref<Label> tournamentText;
    Ref<Image> image;
    Sprite robberySprite;
    Sprite hackAttackSprite;
    Sprite halloweenSprite;

    Tween _scaleLightSequence1;
    Tween _scaleLightSequence2;
    /// Hands the screen over to the raid, behind the closed shutters.
    Action AnimationCompleteEvent;
};

}  // namespace hollyfen
