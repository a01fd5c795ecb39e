#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/async/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// A text that the player types, at its end. A click begins the edit; Return, Escape or a press elsewhere ends it.
class InputField final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    /// Cuts the text to the limit, but does not filter it.
    void SetText(std::string_view text);

    /// In characters; 0 is no limit. A longer text is cut.
    void SetCharacterLimit(int limit);
    /// Ends an edit that is under way.
    void SetReadOnly(bool value);
    /// Typed characters that the filter refuses are dropped.
    void SetFilter(std::function<bool(char32_t)> accepts) { _accepts = std::move(accepts); }

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void OnCreated() override;
    void OnDeactivated() override { EndEdit(); }
    void OnUpdate() override { Show(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { Focus(); }

    void OnAnyPress(Vec2 position);
    void OnKey(const std::string& key);
    void OnTyped(const std::string& typed);
    void Show() const;

    Ref<Label> label;
    /// Shown while there is no text and no edit.
    OptionalRef<Node> placeholder;
    int characterLimit = 0;
    bool multiLine = false;
    bool readOnly = false;

    std::string _text;
    std::function<bool(char32_t)> _accepts;
    bool _focused = false;
};

}  // namespace hollyfen
