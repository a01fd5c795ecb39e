#pragma once

#include "core/math/Affine.h"
#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class DrawList;

/// Where and in what colour a graphic is to be drawn.
struct DrawContext {
    Affine world;
    /// The node's rectangle, in its own space.
    Rect rect;
    /// The graphic's colour, faded by the alpha of its node and of those above it.
    Color tint;
};

/// The base of everything that is seen: images, labels, skeletons and particles.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Draw(DrawList& list, const DrawContext& context) const = 0;
    /// Whether all that its node and those below it draw, this included, is one thing that appears whole
    /// (`DrawList::KeepTogether`), known by this graphic's address.
    virtual bool KeepsTogether() const { return false; }

private:
    const Graphic* AsGraphic() const final { return this; }

    Color color;
};

}  // namespace hollyfen
