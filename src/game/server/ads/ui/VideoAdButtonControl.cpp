/*
 * Asks on every update whether a video is ready, and restyles the button only when the answer has
 * changed. `_shownAsReady` remembers the last look and is emptied when the text has to be made
 * anew.
 */
#include "game/server/ads/ui/VideoAdButtonControl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/server/ads/VideoAd.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(VideoAdButtonControl);

void VideoAdButtonControl::GreyScaleText::Describe(Fields& fields) {
    fields("text", text);
    fields("color", color);
    fields("greyScaleColor", greyScaleColor);
}

void VideoAdButtonControl::Describe(Fields& fields) {
    fields("button", button);
    fields("buttonText", buttonText);
    fields("images", images);
    fields("texts", texts);
}

void VideoAdButtonControl::OnStarted() {
    // Emptying the value makes the next `OnUpdate` call `Show`, which fetches the text again.
    Translation::Current().onLanguageChanged.Add(*this, [this] { _shownAsReady.reset(); });
}

void VideoAdButtonControl::OnUpdate() {
    // A missing `VideoAd` manager counts as not ready.
    const bool isReady = _videoAd && _videoAd->IsAdLoaded();
    button->SetInteractable(isReady);
    // An empty optional is unequal to both true and false, so the first update always dresses the
    // button.
    if (_shownAsReady != isReady) {
        Show(isReady);
    }
}

void VideoAdButtonControl::Show(bool isReady) {
    _shownAsReady = isReady;
    buttonText->SetText(Translate(isReady ? "Buttons/Watch" : "Body/AdUnavailable"));
    for (const Ref<Image>& image : images) {
        image->SetGrey(!isReady);
    }
    for (const GreyScaleText& entry : texts) {
        entry.text->SetColor(isReady ? entry.color : entry.greyScaleColor);
    }
}

}  // namespace hollyfen
