#pragma once

#include <string>

#include "core/async/Event.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Countdown;

class Button;
class Label;

/// One of the offers beside the daily wheel: a button, and a line of text if it needs one.
class SpinPanel : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Show(bool shown) const { SetActive(shown); }
    void SetInteractable(bool interactable) const;
    void SetText(std::string text) const;
    /// The countdown on its label; null when it has none.
    Countdown* Timer() const;

    Event<> onButtonClicked;

protected:
    void OnCreated() override;

private:
    Ref<Button> button;
    OptionalRef<Label> label;
};

/// The free spin's panel, which may dress the wheel while it shows.
class SpinForFreePanel final : public SpinPanel {
public:
    void Describe(Fields& fields) override;
    void Show(bool shown) const override;

private:
    OptionalRef<Node> skin;
};

/// Asks for the prize to be paid, and goes away.
class CollectPanel final : public SpinPanel {
    void OnCreated() override;
};

}  // namespace hollyfen
