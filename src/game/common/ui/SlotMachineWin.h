#pragma once

#include <optional>
#include <vector>

#include "core/math/BigInteger.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Label;

/// The label that flies into a machine's display with a win, and out again at the next spin.
class SlotMachineWin final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetText(const BigInteger& amount);
    void SetJackpot();

    void Show();
    void Hide();
    /// Leaves the win to be read for a moment longer.
    void HideWithDelay();

private:
    using Waypoints = std::vector<Ref<Node>>;

    void OnCreated() override;
    Tween Follow(const Waypoints& waypoints, Ease ease, float endScale) const;
    /// In the player's language, which may change while the win is up.
    void Write() const;

    Ref<Label> text;
    /// Each path starts at its first point.
    Waypoints showWaypoints;
    Waypoints hideWaypoints;
    Seconds duration{};
    /// The base time of the pulse that ends the entry.
    Seconds scaleDuration = 0.8s;
    float startScale = 0.8F;

    /// None for the jackpot.
    std::optional<BigInteger> _amount;
    bool _isShown = false;
    Tween _motion;
};

}  // namespace hollyfen
