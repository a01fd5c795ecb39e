/*
 * Shows a text for `showTime` and then hides it. Both public ways of showing end in `ShowText`,
 * which keeps a key only for a translated phrase, and a change of language rewrites the label from
 * that key. A text that comes while another is shown is dropped, not queued.
 */
#include "game/framework/ui/Bubble.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Bubble);

void Bubble::Describe(Fields& fields) {
    fields("label", label);
    fields("showTime", showTime);
}

void Bubble::OnCreated() {
    Hide();
    Translation::Current().onLanguageChanged.Add(*this, &Bubble::Reword);
}

void Bubble::Show(std::string text) {
    ShowText(std::move(text), {});
}

void Bubble::ShowPhrase(std::string key) {
    // Translated before the key is moved away below.
    std::string text = Translate(key);
    ShowText(std::move(text), std::move(key));
}

void Bubble::ShowText(std::string text, std::string key) {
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
    _key = std::move(key);
    SetActive(true);
    // A bubble hidden early leaves its wait running. Shown at 0 s, hidden at 1 s and shown again
    // at 2 s, it would otherwise vanish at 3 s instead of 5 s.
    _hiding.Cancel();
    _hiding = CallAfter(*this, showTime, [this] { Hide(); });
}

void Bubble::Reword() const {
    // A phrase said just before the player chose another language would otherwise finish in the old one.
    if (IsShown() && label && !_key.empty()) {
        label->SetText(Translate(_key));
    }
}

}  // namespace hollyfen
