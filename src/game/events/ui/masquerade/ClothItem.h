#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Image;

/// One costume piece's tile in the masquerade window: the piece, or its shadow until it is found.
class ClothItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive(bool collected, const Sprite& collectedSprite, const Sprite& missingSprite) const;
    Image& PieceImage() const { return *sprite; }

private:
    Ref<Image> sprite;
    Ref<Image> BG;
    Sprite activeBGSprite;
    Sprite inactiveBGSprite;
};

}  // namespace hollyfen
