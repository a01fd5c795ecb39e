#pragma once

#include "engine/draw/SpriteShape.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

/// Shows a sprite in its node's rectangle; without one, the rectangle in plain colour.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    void SetMode(SpriteMode value) { shape.mode = value; }
    /// Gives the node the size that the sprite was drawn for.
    void SetNativeSize() const { GetNode().SetSize(sprite.Size()); }

    /// From 0 to 1. It shows only when the image has a fill method.
    float FillAmount() const { return shape.fillAmount; }
    void SetFillAmount(float value) { shape.fillAmount = value; }

    bool IsGrey() const { return grey; }
    void SetGrey(bool value) { grey = value; }
    /// From 0, as drawn, to 1, twice as bright.
    float Brightness() const { return brightness; }
    void SetBrightness(float value) { brightness = value; }
    /// The detail that is left, as for `Sprite::Blurred`; 0 for a sharp picture.
    void SetBlur(int value) { blur = value; }

    void Draw(DrawList& list, const DrawContext& context) const override;

private:
    Sprite sprite;
    SpriteShape shape;
    bool grey = false;
    bool additive = false;
    float brightness = 0.0F;
    int blur = 0;
};

}  // namespace hollyfen
