#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "core/math/Curve.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/common/BonusSlotMachineItem.h"

namespace hollyfen {

class Image;
class SkeletonGraphic;

/// One symbol of the bonus machine's strip, at rest and in motion.
struct BonusReelCell {
    Sprite normalSprite;
    Sprite blurSprite;
    BonusSlotMachineItem type = BonusSlotMachineItem::Anchor;
    /// Draws its picture from the two lists below instead, anew each time; both lists are of one length.
    bool randomSprites = false;
    std::vector<Sprite> additionalNormalSprites;
    std::vector<Sprite> additionalBlurredSprites;

    void Describe(Fields& fields);
};

/// One visible place on a reel's strip.
class BonusReelCellView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The cell is the machine's own and outlives the view. It shows at rest.
    void SetCell(const BonusReelCell& cell);
    void SetBlurred(bool blurred) const;
    const BonusReelCell* Cell() const { return _cell; }

private:
    Ref<Image> spriteImage;
    const BonusReelCell* _cell = nullptr;
};

/// How a symbol celebrates on the pay line.
struct BonusCellAnimation {
    BonusSlotMachineItem item = BonusSlotMachineItem::Anchor;
    std::string animationName;

    void Describe(Fields& fields);
};

/// One way for a reel to land.
struct BonusReelLanding {
    Curve curve;
    Seconds duration{};

    void Describe(Fields& fields);
};

/// One reel of the bonus machine: a blurred strip that scrolls down while it turns, and a sharp stop strip that takes
/// its place and lands with the result on the pay line.
class BonusReel final : public Component {
public:
    /// Which view, from the top, stands on the pay line.
    static constexpr int PayLineView = 2;

    void Describe(Fields& fields) override;

    void Initialize(std::span<const BonusReelCell> cells);
    void IdleRotation() { _rotation = true; }
    /// One physics step; the machine moves its reels.
    void Tick();
    /// The reel turns on until the strip's cell `spinResult` comes by, lands it on the pay line, then calls back.
    void Stop(int spinResult, Action callback);

    void PlayAnimation(BonusSlotMachineItem item);
    void StopAllAnimations();

private:
    void OnCreated() override;
    const BonusReelCell& CellAt(int index) const;
    void ResetPositionWithOffset();
    void StopRotation();
    Task<> Land(int spinResult);
    void OnSpinEnded() const;

    /// Local units that the strip moves in a physics step.
    float idleRotationSpeed = 80.0F;
    Ref<Node> mainPart;
    /// The stop strip, which slides from `finalStartY` to its rest.
    Ref<Node> finalPart;
    float finalStartY = 0.0F;
    std::vector<BonusReelLanding> animationClips;
    /// Plays a symbol's celebration over the pay line.
    Ref<SkeletonGraphic> winFigure;
    std::vector<BonusCellAnimation> animations;

    std::vector<BonusReelCellView*> _cellsView;
    std::vector<BonusReelCellView*> _finalCellsView;
    std::span<const BonusReelCell> _cells;
    Vec2 _defaultPosition;
    float _cellsDistance = 0.0F;
    int _firstCellId = 0;
    bool _rotation = false;
    std::optional<int> _spinResult;
    Action _onSpinComplete;
};

}  // namespace hollyfen
