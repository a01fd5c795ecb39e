#pragma once

#include <deque>

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

/// Leaves a streak of light where its node has been, which narrows and fades with age.
class TrailRenderer final : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// In world units, whatever the node's scale.
    void SetStartWidth(float width) { startWidth = width; }

    void Draw(DrawList& list, const DrawContext& context) const override;

private:
    struct Mark {
        Vec2 position;
        Seconds age{};
    };

    void OnActivated() override;
    void OnLateUpdate() override;

    /// The soft spot that the streak is made of.
    Sprite sprite;
    float startWidth = 64.0F;
    Seconds time = 0.3s;

    std::deque<Mark> _marks;
    Vec2 _lastMark;
};

}  // namespace hollyfen
