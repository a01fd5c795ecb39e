/*
 * Edits a text at its end from the input's press, key and text events. Every created field
 * subscribes to these, and `_focused` decides which one acts on them. Edits go through `SetText`,
 * which cuts, stores, shows and then notifies, while each update calls `Show` again to blink the
 * caret.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <utility>

#include "core/async/Scheduler.h"
#include "core/text/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    fields("label", label);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
    fields("multiLine", multiLine);
    fields("readOnly", readOnly);
}

void InputField::SetText(std::string_view text) {
    // A copy, because `text` may view `_text` itself, as a prefix passed for Backspace can, and
    // `_text` is about to be overwritten.
    const std::string kept(characterLimit > 0 ? Utf8::Prefix(text, static_cast<std::size_t>(characterLimit)) : text);
    const bool changed = std::exchange(_text, kept) != kept;
    Show();
    if (changed) {
        onValueChanged.Raise(kept);
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    // Goes through `SetText` so that a lowered limit cuts and reports at once.
    SetText(std::string(_text));
}

void InputField::SetReadOnly(bool value) {
    readOnly = value;
    if (readOnly) {
        EndEdit();
    }
}

void InputField::Focus() {
    _focused = !readOnly && IsEnabled();
}

void InputField::EndEdit() {
    // The flag falls first, so a listener that calls this again raises nothing twice.
    if (std::exchange(_focused, false)) {
        Show();
        onEndEdit.Raise(std::string(_text));
    }
}

void InputField::OnCreated() {
    Input& input = Input::Current();
    input.onPointerPressed.Add(*this, &InputField::OnAnyPress);
    input.onKeyPressed.Add(*this, &InputField::OnKey);
    input.onTextEntered.Add(*this, &InputField::OnTyped);
    Show();
}

void InputField::OnAnyPress(Vec2 position) {
    if (!GetNode().WorldRect().Contains(position)) {
        EndEdit();
    }
}

void InputField::OnKey(const std::string& key) {
    if (!_focused) {
        return;
    }
    // Removes a whole character, however many bytes it takes in UTF-8.
    if (key == "Backspace" && !_text.empty()) {
        SetText(Utf8::Prefix(_text, Utf8::Length(_text) - 1));
    } else if (key == "Return" && multiLine) {
        // Here Return does not end the edit, and the line break bypasses the filter.
        SetText(_text + '\n');
    } else if (key == "Return" || key == "Escape") {
        EndEdit();
    }
}

void InputField::OnTyped(const std::string& typed) {
    if (!_focused) {
        return;
    }
    std::string text = _text;
    for (const char32_t character : Utf8::Decode(typed)) {
        // Characters below the space, such as tab and line break, are dropped before the filter is
        // asked.
        if (character >= U' ' && (!_accepts || _accepts(character))) {
            Utf8::Append(text, character);
        }
    }
    SetText(text);
}

void InputField::Show() const {
    // The caret shows in the first half of each second: at 12.3 but not at 12.7.
    const bool showsCaret = _focused && std::fmod(Scheduler::Current().RealTime().count(), 1.0) < 0.5;
    label->SetText(showsCaret ? _text + '|' : _text);
    if (placeholder) {
        placeholder->SetActive(_text.empty() && !_focused);
    }
}

}  // namespace hollyfen
