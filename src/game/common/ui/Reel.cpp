/*
 * Turns a reel by scrolling a short column of views over a strip of cells, and lands it with a
 * second column. Initialize must give the cells first; IdleRotation then starts the turning, and
 * Tick moves the column. Once Stop has set a target, Tick ends the spin when that cell enters the
 * bottom view. StopAnimation slides the second column in, refills the first with the same cells,
 * swaps them back and runs the callback.
 */
#include "game/common/ui/Reel.h"

#include <utility>

#include "core/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Reel);

void Reel::Describe(Fields& fields) {
    fields("idleRotationSpeed", idleRotationSpeed);
    fields("mainPart", mainPart);
    fields("finalPart", finalPart);
    fields("finalPositionY", finalPositionY);
    fields("stopAnims", stopAnims);
    fields("debugAnimationId", debugAnimationId);
}

void Reel::OnCreated() {
    _cellsView = mainPart->GetComponentsInChildren<ReelCellView>(true);
    _finalCellsView = finalPart->GetComponentsInChildren<ReelCellView>(true);
    _defaultPosition = mainPart->Position();
    // One scroll step is the gap between the top two views. The column needs at least three views
    // in all, as the pay line is the third.
    _cellsDistance = Distance(_cellsView.at(0)->GetNode().Position(), _cellsView.at(1)->GetNode().Position());
    finalPart->SetActive(false);
}

void Reel::Initialize(std::span<const ReelCell> cells) {
    _cells = cells;
    ShowStrip(_cellsView, _topCell, false);
}

void Reel::Tick(Seconds step) {
    if (!_rotating) {
        return;
    }
    mainPart->SetPosition(mainPart->Position() - Vec2{0.0F, idleRotationSpeed * static_cast<float>(step.count())});
    onReelMoved.Raise(idleRotationSpeed);
    // After one cell's distance the column jumps back and its views take new cells, so a few views
    // pass for an endless strip.
    if (Distance(mainPart->Position(), _defaultPosition) >= _cellsDistance) {
        ResetPositionWithOffset();
        // Addresses are compared, not types, so another cell with the same symbol does not stop
        // the reel. The test runs only after a shift, when the column stands at its default
        // position.
        if (_spinResult && _cellsView.back()->Cell() == &CellAt(*_spinResult)) {
            StopRotation();
        }
    }
}

void Reel::Stop(int spinResult, Action callback) {
    _spinResult = spinResult;
    _onSpinComplete = std::move(callback);
    // The stop strip is filled ahead of the swap with the target on the pay line: for result 7 its
    // top view takes cell 5.
    ShowStrip(_finalCellsView, spinResult - PayLineView, false);
}

void Reel::PopPayLineSymbol() const {
    PopScale(*_cellsView.at(PayLineView), PopPeak, 0.15s, 0.35s);
}

void Reel::ShowPayLineSymbol(bool shown) const {
    _cellsView.at(PayLineView)->GetNode().SetActive(shown);
}

const ReelCell& Reel::CellAt(int index) const {
    const auto count = std::ssize(_cells);
    // The remainder of a negative index is negative, hence the added count: with 10 cells, -1
    // gives 9 and 12 gives 2. An empty strip would divide by zero.
    return _cells[static_cast<std::size_t>((index % count + count) % count)];
}

void Reel::ShowStrip(const std::vector<ReelCellView*>& views, int topCell, bool blurred) const {
    for (const auto& view : views) {
        view->SetCell(CellAt(topCell++), blurred);
    }
}

void Reel::ResetPositionWithOffset() {
    mainPart->SetPosition(_defaultPosition);
    // Counting down brings the preceding cell in at the top while the others move one view down.
    // _topCell may fall below zero, since CellAt wraps it.
    ShowStrip(_cellsView, --_topCell, true);
}

void Reel::StopRotation() {
    _rotating = false;
    mainPart->SetActive(false);
    finalPart->SetActive(true);
    // The request is cleared as the landing starts, so the next turn runs on until a new Stop.
    StopAnimation(*std::exchange(_spinResult, std::nullopt));
}

Task<> Reel::StopAnimation(int spinResult) {
    const ReelStopAnim& landing =
        debugAnimationId < 0 ? Random::Pick(stopAnims) : stopAnims.at(static_cast<std::size_t>(debugAnimationId));
    finalPart->SetPosition({});
    co_await Tween::MoveY(*finalPart, finalPositionY, landing.duration).SetEase(landing.curve);
    OnSpinEnded();

    // The column takes the landed cells before it shows again, so the swap changes no symbol, and
    // PayLineSymbol gives the result by the time the callback runs.
    _topCell = spinResult - PayLineView;
    ShowStrip(_cellsView, _topCell, false);
    mainPart->SetActive(true);
    finalPart->SetActive(false);
    RunIfSet(_onSpinComplete);
}

void Reel::OnSpinEnded() const {
    Signals::Fire<OnReelStopped>();
}

void ReelStopAnim::Describe(Fields& fields) {
    fields("curve", curve);
    fields("duration", duration);
}

}  // namespace hollyfen
