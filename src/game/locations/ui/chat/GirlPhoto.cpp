/*
 * Shows one photo in one of three ways: plainly, blurred under an idle padlock, or with the
 * padlock opening and the blur fading away. Each `Init` drops whatever the previous one was still
 * doing and starts `Show` afresh, so the same view can be reused for photo after photo.
 */
#include "game/locations/ui/chat/GirlPhoto.h"

#include <utility>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/ui/PhotoSprite.h"

namespace hollyfen {
namespace {

constexpr Seconds PadlockFadeTime = 0.5s;
constexpr Seconds CoverFadeTime = 2s;

}  // namespace

HOLLYFEN_COMPONENT(GirlPhoto);

void GirlPhoto::Describe(Fields& fields) {
    fields("baseImage", baseImage);
    fields("locked", locked);
    fields("lockAnimation", lockAnimation);
    fields("spriteAtlas", spriteAtlas);
    fields("button", button);
}

void GirlPhoto::OnCreated() {
    // Added once at creation and looks up `_onClick` at each press, so repeated `Init` calls
    // replace the action instead of piling up listeners. An unset action does nothing.
    button->onClick.Add(*this, [this] { RunIfSet(_onClick); });
}

void GirlPhoto::Init(std::string imageAlias, bool isLocked, Action onClick, bool animated) {
    _onClick = std::move(onClick);
    // Without these two, a slow load of the previous photo could overwrite the new one, or an old
    // fade could dim its cover.
    _showing.Cancel();
    _unveiling.Kill();
    _showing = Show(std::move(imageAlias), isLocked, animated);
}

void GirlPhoto::SetLockIdle() const {
    lockAnimation->SetAnimation(0, "idle", true);
}

Task<> GirlPhoto::Show(std::string imageAlias, bool isLocked, bool animated) {
    baseImage->SetActive(false);
    ShowCover(false);
    const Sprite photo = co_await LoadPhotoSprite(spriteAtlas, imageAlias);
    baseImage->SetSprite(photo);
    // While the blur is still being made, the sharp picture would show in its place.
    baseImage->SetActive(photo && !isLocked);
    if (!isLocked && !animated) {
        co_return;
    }
    locked->SetSprite(photo ? photo.Blurred() : photo);
    ShowCover(true);
    if (isLocked) {
        SetLockIdle();
        co_return;
    }
    // Only an unlocked photo shown with animation gets this far. The sharp picture already lies
    // beneath the cover; the padlock fades in 0.5 seconds and then the blur in 2.
    co_await lockAnimation->Play("open");
    _unveiling = Sequence(*this)
                     .Append(Tween::Fade(lockAnimation->GetNode(), 0.0F, PadlockFadeTime))
                     .Append(Tween::Fade(locked->GetNode(), 0.0F, CoverFadeTime));
}

void GirlPhoto::ShowCover(bool shown) const {
    for (Node* part : {&locked->GetNode(), &lockAnimation->GetNode()}) {
        part->SetActive(shown);
        // A finished unveiling leaves both parts at alpha 0, which would keep the next cover
        // invisible.
        part->SetAlpha(1.0F);
    }
}

}  // namespace hollyfen
