/*
 * Carries the show that the chest windows share. OpenChest plays the chest, whose landing starts
 * Reveal; Reveal awaits the derived window's ShowContents, fades in the tap text and only then
 * allows closing. _animationFinished is false along that whole path.
 */
#include "game/collection/ui/ChestWindow.h"

#include "core/Log.h"
#include "engine/tween/Sequence.h"
#include "game/collection/ui/ChestAnimationController.h"
#include "game/common/ui/FlightToCounter.h"

namespace hollyfen {
namespace {

constexpr float InChestScale = 0.1F;
constexpr Seconds TapTextFade = 0.5s;

}  // namespace

// The fade starts from the alpha the item already has, so the caller must make it invisible
// beforehand. Scale and position are set here at once.
Tween FlyOutOfChest(Node& item, Vec2 start, Vec2 end, Seconds duration) {
    item.SetScale(InChestScale);
    item.SetWorldPosition(start);
    return Sequence(item)
        .Append(FlyAlong(item, end, {.duration = duration}))
        .Join(Tween::Fade(item, 1.0F, duration))
        .Join(Tween::Scale(item, OutOfChestScale, duration));
}

void ChestWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("content", content);
    fields("animationController", animationController);
    fields("startPosAnchor", startPosAnchor);
    fields("tapText", tapText);
    fields("seconds", seconds);
    fields("cardClip", cardClip);
}

void ChestWindow::OnCloseRequested() {
    // A request made during the show is dropped, not kept for later.
    if (_animationFinished) {
        AnimatedWindow::OnCloseRequested();
    }
}

void ChestWindow::OpenChest(int picture) {
    if (!animationController->HasPicture(picture)) {
        Log::Warning("[{}] There is no chest picture {}", WindowKey(), picture);
        return;
    }
    // Cleared only once the picture is known to exist, because Reveal alone sets it again and
    // would not run without a chest.
    _animationFinished = false;
    tapText->SetAlpha(0.0F);
    animationController->Animate(picture, Guarded(*this, [this] { Reveal(); }));
}

Task<> ChestWindow::Reveal() {
    co_await ShowContents();
    co_await Tween::Fade(*tapText, 1.0F, TapTextFade);
    _animationFinished = true;
}

}  // namespace hollyfen
