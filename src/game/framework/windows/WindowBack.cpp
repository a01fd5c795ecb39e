/*
 * Binds the bar's fields and click handlers for templates, and raises the back event unless back
 * clicks are being ignored; that switch leaves the close button working.
 */
#include "game/framework/windows/WindowBack.h"

#include "engine/ui/Label.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(WindowBack);

void WindowBack::Describe(Fields& fields) {
    fields("tittleLbl", tittleLbl);
    fields("openClip", openClip);
    fields("closeClip", closeClip);
    fields.Method("OnBackClick", *this, &WindowBack::OnBackClick);
    fields.Method("OnCloseClick", *this, &WindowBack::OnCloseClick);
}

void WindowBack::OnBackClick() const {
    if (!_isIgnoreBackClick) {
        onBackClickEvent.Raise();
    }
}

}  // namespace hollyfen
