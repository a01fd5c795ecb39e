#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/common/BonusSlotMachineItem.h"
#include "game/common/ui/Reel.h"
#include "game/common/ui/ReelCell.h"

namespace hollyfen {

class ReelCallbackReceiver;
class SkeletonGraphic;

/// One symbol of the bonus machine's strip, at rest and in motion. Its reel is the slot's, which shows the look.
struct BonusReelCell {
    BonusSlotMachineItem type = BonusSlotMachineItem::Anchor;
    Sprite normalSprite;
    Sprite blurSprite;
    /// Draws its picture from the two lists below instead, anew each time; both lists are of one length.
    bool randomSprites = false;
    std::vector<Sprite> additionalNormalSprites;
    std::vector<Sprite> additionalBlurredSprites;

    void Describe(Fields& fields);

    /// What the reel draws for it, which no feature of the main slot changes.
    ReelCell Look() const;
};

/// How a symbol celebrates on the pay line.
struct BonusCellAnimation {
    BonusSlotMachineItem item = BonusSlotMachineItem::Anchor;
    std::string animationName;

    void Describe(Fields& fields);
};

/// One reel of the bonus machine: the slot's reel with the machine's symbols, whose symbol on the pay line celebrates a
/// win: a figure takes its place and plays the symbol's animation.
class BonusReel final : public Reel {
public:
    void Describe(Fields& fields) override;

    void PlayAnimation(BonusSlotMachineItem item);
    void StopAllAnimations();

private:
    void OnCreated() override;
    void OnSpinEnded() const override;

    /// Sits on the stop strip, whose landing tells it that the reel has landed; the machine hears that through it.
    OptionalRef<ReelCallbackReceiver> callbackReceiver;
    /// Plays a symbol's celebration over the pay line.
    Ref<SkeletonGraphic> winFigure;
    std::vector<BonusCellAnimation> animations;
};

}  // namespace hollyfen
