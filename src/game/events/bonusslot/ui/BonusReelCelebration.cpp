#include "game/events/bonusslot/ui/BonusReel.h"

#include <algorithm>
#include <utility>

#include "core/math/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/common/BonusSlotSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(BonusReelCellView);
HOLLYFEN_COMPONENT(BonusReel);

void BonusReelCell::Describe(Fields& fields) {
    fields("normalSprite", normalSprite);
    fields("blurSprite", blurSprite);
    fields("type", type);
    fields("randomSprites", randomSprites);
    fields("additionalNormalSprites", additionalNormalSprites);
    fields("additionalBlurredSprites", additionalBlurredSprites);
}

void BonusReelCellView::Describe(Fields& fields) {
    fields("spriteImage", spriteImage);
}

void BonusReelCellView::SetCell(const BonusReelCell& cell) {
    _cell = &cell;
    SetBlurred(false);
}

void BonusReelCellView::SetBlurred(bool blurred) const {
    if (_cell == nullptr) {
        return;
    }
    if (_cell->randomSprites && !_cell->additionalNormalSprites.empty()) {
        const auto index = static_cast<std::size_t>(Random::Range(0, std::ssize(_cell->additionalNormalSprites)));
        spriteImage->SetSprite(blurred ? _cell->additionalBlurredSprites.at(index)
                                       : _cell->additionalNormalSprites.at(index));
        return;
    }
    spriteImage->SetSprite(blurred ? _cell->blurSprite : _cell->normalSprite);
}

void BonusCellAnimation::Describe(Fields& fields) {
    fields("item", item);
    fields("animationName", animationName);
}

void BonusReelLanding::Describe(Fields& fields) {
    fields("curve", curve);
    fields("duration", duration);
}

void BonusReel::Describe(Fields& fields) {
    fields("idleRotationSpeed", idleRotationSpeed);
    fields("mainPart", mainPart);
    fields("finalPart", finalPart);
    fields("finalStartY", finalStartY);
    fields("animationClips", animationClips);
    fields("winFigure", winFigure);
    fields("animations", animations);
}

void BonusReel::OnCreated() {
    _cellsView = mainPart->GetComponentsInChildren<BonusReelCellView>(true);
    _finalCellsView = finalPart->GetComponentsInChildren<BonusReelCellView>(true);
    _defaultPosition = mainPart->Position();
    _cellsDistance = Distance(_cellsView.at(0)->GetNode().Position(), _cellsView.at(1)->GetNode().Position());
    finalPart->SetActive(false);
    winFigure->GetNode().SetActive(false);
}

void BonusReel::Initialize(std::span<const BonusReelCell> cells) {
    _cells = cells;
    for (std::size_t i = 0; i < std::min(_cells.size(), _cellsView.size()); ++i) {
        _cellsView[i]->SetCell(_cells[i]);
    }
}

const BonusReelCell& BonusReel::CellAt(int index) const {
    const auto count = std::ssize(_cells);
    return _cells[static_cast<std::size_t>((index % count + count) % count)];
}

void BonusReel::Tick() {
    if (!_rotation) {
        return;
    }
    mainPart->SetPosition(mainPart->Position() - Vec2{0.0F, idleRotationSpeed});
    if (Distance(mainPart->Position(), _defaultPosition) < _cellsDistance) {
        return;
    }
    ResetPositionWithOffset();
    if (_spinResult && _cellsView.back()->Cell() == &CellAt(*_spinResult)) {
        StopRotation();
    }
}

void BonusReel::ResetPositionWithOffset() {
    mainPart->SetPosition(_defaultPosition);
    _firstCellId = (_firstCellId + 1) % static_cast<int>(_cells.size());
    for (int i = 0; i < std::ssize(_cellsView); ++i) {
        BonusReelCellView& view = *_cellsView[static_cast<std::size_t>(i)];
        view.SetCell(CellAt(i - _firstCellId));
        view.SetBlurred(true);
    }
}

void BonusReel::Stop(int spinResult, Action callback) {
    _spinResult = spinResult;
    _onSpinComplete = std::move(callback);
    for (int i = 0; i < std::ssize(_finalCellsView); ++i) {
        _finalCellsView[static_cast<std::size_t>(i)]->SetCell(CellAt(spinResult - PayLineView + i));
    }
}

void BonusReel::StopRotation() {
    _rotation = false;
    mainPart->SetActive(false);
    finalPart->SetActive(true);
    Land(*std::exchange(_spinResult, std::nullopt));
}

Task<> BonusReel::Land(int spinResult) {
    const BonusReelLanding& landing = Random::Pick(animationClips);
    finalPart->SetPosition({0.0F, finalStartY});
    co_await Tween::MoveY(*finalPart, 0.0F, landing.duration).SetEase(landing.curve);
    OnSpinEnded();

    for (std::size_t i = 0; i < std::min(_cellsView.size(), _finalCellsView.size()); ++i) {
        _cellsView[i]->SetCell(*_finalCellsView[i]->Cell());
    }
    mainPart->SetActive(true);
    finalPart->SetActive(false);
    const int count = static_cast<int>(_cells.size());
    const int first = ((spinResult - PayLineView) % count + count) % count;
    _firstCellId = first == 0 ? 0 : count - first;
    RunIfSet(std::exchange(_onSpinComplete, {}));
}

void BonusReel::OnSpinEnded() const {
    Signals::Fire<OnBonusReelStopped>();
}

void BonusReel::PlayAnimation(BonusSlotMachineItem item) {
    const auto animation = std::ranges::find(animations, item, &BonusCellAnimation::item);
    if (animation == animations.end()) {
        return;
    }
    winFigure->GetNode().SetActive(true);
    winFigure->SetAnimation(0, animation->animationName, false);
    _cellsView.at(PayLineView)->GetNode().SetActive(false);
}

void BonusReel::StopAllAnimations() {
    _cellsView.at(PayLineView)->GetNode().SetActive(true);
    winFigure->State().ClearTracks();
    winFigure->GetNode().SetActive(false);
}

}  // namespace hollyfen
