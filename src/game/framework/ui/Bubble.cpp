#include "game/framework/ui/Bubble.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/ui/Label.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Bubble);

void Bubble::Describe(Fields& fields) {
    fields("label", label);
    fields("showTime", showTime);
}

void Bubble::Show(std::string text) {
    if (IsShown()) {
        return;
    }
    if (!label) {
        label = GetNode().GetComponentInChildren<Label>(true);
    }
    if (!label) {
        Log::Error("[SetText] Component {} is NULL", "label");
        return;
    }
    label->SetText(std::move(text));
    SetActive(true);
    _hiding.Cancel();
    _hiding = CallAfter(*this, showTime, [this] { Hide(); });
}

}  // namespace hollyfen
