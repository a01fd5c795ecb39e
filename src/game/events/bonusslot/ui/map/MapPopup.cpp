/*
 * Shows the owned pieces of a picture and plays the arrival of new ones. MapPopup::Init reads the
 * owned flags and the list of won ids, shows the images, and hands the won ones to
 * MapPopupAnimator, which lands them one after another. _canClose ties the two together: it goes
 * false before the show and true in its callback, and close requests in between are dropped.
 */
#include "game/events/bonusslot/ui/map/MapPopup.h"

#include <utility>

#include "engine/templates/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds GrowTime = 0.5s;
constexpr Seconds FlyTime = 0.5s;
constexpr Seconds FlashTime = 0.3s;
constexpr Seconds PulseTime = 1s;
constexpr float PulseScale = 0.9F;
const Color Clear{1.0F, 1.0F, 1.0F, 0.0F};
const Color Flash{1.0F, 0.84F, 0.24F, 1.0F};

}  // namespace

HOLLYFEN_COMPONENT(MapPopupAnimator);
HOLLYFEN_COMPONENT(MapPopup);

void MapPopupAnimator::Describe(Fields& fields) {
    WindowFadeAnimator::Describe(fields);
    fields("item", item);
    fields("fader", fader);
    fields("tapToContinue", tapToContinue);
    fields("content", content);
    fields("pieceAudio", pieceAudio);
}

void MapPopupAnimator::Animate(std::vector<Image*> images, Action callback) {
    Animated(std::move(images), std::move(callback));
}

// Both parameters are taken by value, as the coroutine goes on using them after Animate has
// returned.
Task<> MapPopupAnimator::Animated(std::vector<Image*> images, Action callback) {
    item->SetActive(false);
    fader->GetNode().SetActive(false);
    tapToContinue->SetActive(false);
    for (Image* target : images) {
        // Init may have shown these already as owned; they hide again until their piece lands.
        target->GetNode().SetActive(false);
    }
    for (Image* target : images) {
        Node& piece = Clone(*item, GetNode());
        piece.SetActive(true);
        piece.SetWorldPosition(item->WorldPosition());
        // A piece is a window onto the photo, so it is faded as a whole.
        target->GetNode().SetActive(true);
        target->GetNode().SetAlpha(0.0F);
        Image& flash = Clone(*fader, *content);
        flash.GetNode().SetActive(false);

        piece.SetScale(0.0F);
        // A piece takes 0.5 s to grow, 0.5 s to fly and 0.3 s to fade in, about 1.3 s before the
        // next one starts. Its flash lasts 0.6 s, so it runs on into the next piece's growth.
        co_await PopScale(piece, PopPeak, GrowTime * 2 / 3, GrowTime / 3);
        co_await FlyAlong(piece, target->GetNode().WorldPosition(), {.duration = FlyTime}).SetEase(Ease::Linear);
        // Not awaited, so the flying piece fades out while its target fades in. It is destroyed
        // only when the fade ends, so its position can still be read for the flash.
        Tween::Fade(piece, 0.0F, FlashTime).OnComplete(*this, [&piece] { piece.Destroy(); });
        AudioCommands::Play(pieceAudio);
        flash.GetNode().SetActive(true);
        flash.GetNode().SetWorldPosition(piece.WorldPosition());
        flash.SetColor(Clear);
        Sequence(*this).Append(Tween::Tint(flash, Flash, FlashTime)).Append(Tween::Tint(flash, Clear, FlashTime));
        co_await Tween::Fade(target->GetNode(), 1.0F, FlashTime);
    }
    tapToContinue->SetActive(true);
    // The pulse is measured from the scale the node has now: at a scale of 2 it swings between 2
    // and 1.8.
    const Vec2 size = tapToContinue->Scale();
    Tween::Scale(*tapToContinue, size * PulseScale, PulseTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    RunIfSet(callback);
}

void MapPopup::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("images", images);
    fields("popupAnimator", popupAnimator);
}

void MapPopup::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    const auto owned = args.GetOr<std::vector<bool>>(0);
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i]->GetNode().SetActive(i < owned.size() && owned[i]);
    }
    const auto* won = args.TryGet<std::vector<int>>(1);
    _animate = won != nullptr && !won->empty();
    if (!_animate) {
        return;
    }
    _animateItem = *won;
    // Must come before Animate. If no won id has an image, there is nothing to wait for and the
    // callback may come at once; setting false after it would keep the popup from ever closing.
    _canClose = false;
    std::vector<Image*> targets;
    for (const int id : _animateItem) {
        if (id >= 0 && id < std::ssize(images)) {
            targets.push_back(&*images[static_cast<std::size_t>(id)]);
        }
    }
    popupAnimator->Animate(std::move(targets), Guarded(*this, [this] { OnAnimationFinished(); }));
}

void MapPopup::OnCloseRequested() {
    if (!_canClose) {
        return;
    }
    AnimatedWindow::OnCloseRequested();
    // Fires for a popup opened without new pieces too, as _canClose starts out true.
    Signals::Fire<AnimationRewardFinishedSignal>();
}

}  // namespace hollyfen
