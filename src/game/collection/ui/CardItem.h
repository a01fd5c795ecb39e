#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class CardAnimation;
class Image;

/// The tile of one collection card.
class CardItem final : public Component {
public:
    /// The picture of that name in the atlas, or else anywhere. A missing one logs an error and is empty.
    static Sprite FindPicture(const SpriteAtlas& atlas, std::string_view alias);

    void Describe(Fields& fields) override;

    void Init(Sprite picture, bool isUnlocked, int starCount, bool isNew) const;
    void Lock() const { cardLock->SetActive(true); }
    /// Shows or hides the second lock.
    void SetLockActive(bool value) const { lockImg->SetActive(value); }

    CardAnimation& Animation() const { return *cardAnimation; }

    Action onClick;

private:
    void OnCreated() override;

    Ref<Image> cardSprite;
    Ref<Node> cardLock;
    OptionalRef<Button> button;
    std::vector<Ref<Node>> stars;
    Ref<Node> newImage;
    Ref<Node> lockImg;
    Ref<CardAnimation> cardAnimation;
    Ref<Image> frame;
    /// For one star, two stars and so on.
    std::vector<Sprite> frameSprites;
};

}  // namespace hollyfen
