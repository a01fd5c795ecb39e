#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace hollyfen {

/// Everything that places a node.
struct LayoutDataKeeper {
    void Describe(Fields& fields);

    void FromRectTransform(const Node& node);
    void ToRectTransform(Node& node) const;
    /// Allows for rounding.
    bool Equals(const Node& node) const;

    Vec2 anchorMin = Vec2::All(0.5F);
    Vec2 anchorMax = Vec2::All(0.5F);
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 pivot = Vec2::All(0.5F);
    Vec2 localScale = Vec2::All(1.0F);
    float localRotation = 0.0F;
};

/// Keeps one placement for an upright screen and one for a wide screen, and applies the one that fits.
class UILayoutKeeper final : public Component {
public:
    void Describe(Fields& fields) override;

    void LoadCurrentFromPortrait() const { portrait.ToRectTransform(GetNode()); }
    void LoadCurrentFromLandscape() const { landscape.ToRectTransform(GetNode()); }
    void SaveCurrentToPortrait() { portrait.FromRectTransform(GetNode()); }
    void SaveCurrentToLandscape() { landscape.FromRectTransform(GetNode()); }

private:
    void OnUpdate() override;

    LayoutDataKeeper portrait;
    LayoutDataKeeper landscape;
    std::optional<bool> _wasPortrait;
};

}  // namespace hollyfen
