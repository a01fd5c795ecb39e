#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "core/math/Curve.h"
#include "engine/scene/Component.h"
#include "game/common/ui/ReelCell.h"
#include "game/common/ui/ReelCellView.h"

namespace hollyfen {

/// One way for a reel to land.
struct ReelStopAnim {
    Curve curve;
    Seconds duration{};

    void Describe(Fields& fields);
};

/// One reel: a blurred column that scrolls down while it turns. When its target comes by, a sharp stop strip takes the
/// column's place and lands. A machine of other symbols, as the summer quest's, derives its own reel from it.
class Reel : public Component {
public:
    /// Which view, from the top, stands on the pay line.
    static constexpr int PayLineView = 2;

    void Describe(Fields& fields) override;

    void Initialize(std::span<const ReelCell> cells);
    void IdleRotation() { _rotating = true; }
    /// One scroll step; the slot machine moves its reels.
    void Tick(Seconds step);
    /// The reel turns on until the strip's cell of that index comes by. The callback runs when it has landed.
    void Stop(int spinResult, Action callback = {});

    SlotMachineItem PayLineSymbol() const { return _cellsView.at(PayLineView)->Cell()->type; }
    /// The little jump of a symbol that pays.
    void PopPayLineSymbol() const;
    /// Hides the symbol on the pay line while a celebration takes its place, or shows it again.
    void ShowPayLineSymbol(bool shown) const;

    /// Raised at every scroll step, with the reel's speed.
    Event<float> onReelMoved;

protected:
    void OnCreated() override;
    /// Tells that the reel has landed, which the slot's sound follows.
    virtual void OnSpinEnded() const;

private:
    const ReelCell& CellAt(int index) const;
    void ShowStrip(const std::vector<ReelCellView*>& views, int topCell, bool blurred) const;
    void ResetPositionWithOffset();
    void StopRotation();
    Task<> StopAnimation(int spinResult);

    float idleRotationSpeed = 80.0F;
    /// The column and the stop strip. Each holds as many cell views, from top to bottom.
    Ref<Node> mainPart;
    Ref<Node> finalPart;
    /// The stop strip slides from 0 to here.
    float finalPositionY = 0.0F;
    std::vector<ReelStopAnim> stopAnims;
    /// Always uses this landing; below 0, a random one.
    int debugAnimationId = -1;

    std::vector<ReelCellView*> _cellsView;
    std::vector<ReelCellView*> _finalCellsView;
    std::span<const ReelCell> _cells;
    Vec2 _defaultPosition;
    float _cellsDistance = 0.0F;
    /// The strip index in the column's top view.
    int _topCell = 0;
    bool _rotating = false;
    /// Set while a stop is requested.
    std::optional<int> _spinResult;
    Action _onSpinComplete;
};

}  // namespace hollyfen
