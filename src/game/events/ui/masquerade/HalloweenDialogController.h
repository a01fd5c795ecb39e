#pragma once

#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Button;
class Label;

/// The masquerade women's speech bubbles in the event window, one for each of them.
class HalloweenDialogController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The four lines of the first visit, each until the back button is tapped; then all bubbles go.
    Task<> StartTutorial();

private:
    void OnCreated() override;
    /// Shows only her bubble, with the translation of `key`.
    void ShowDialog(int girl, std::string_view key) const;
    void HideAll() const;

    std::vector<Ref<Node>> dialogObjects;
    std::vector<Ref<Label>> texts;
    Ref<Button> backButton;

    bool _backClicked = false;
};

}  // namespace hollyfen
