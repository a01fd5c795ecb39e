#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// A speech bubble that shows one phrase for a while, and is hidden otherwise.
class Bubble final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ignored while the bubble is showing another phrase.
    void Show(std::string text);
    /// Shows the text of a key, which follows the player's language for as long as it is shown.
    void ShowPhrase(std::string key);
    void Hide() const { SetActive(false); }
    bool IsShown() const { return GetNode().IsActive(); }

private:
    void OnCreated() override;
    void OnDeactivated() override { Hide(); }
    void ShowText(std::string text, std::string key);
    void Reword() const;

    /// Unless the template names one, the first in the bubble.
    OptionalRef<Label> label;
    Seconds showTime = 3s;

    Task<> _hiding;
    /// The key of the phrase shown, empty for a text given as it stands.
    std::string _key;
};

}  // namespace hollyfen
