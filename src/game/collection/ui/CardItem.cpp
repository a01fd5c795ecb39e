/*
 * Fills one card tile from values that its caller has already worked out. The tile keeps no card
 * data of its own: Init only switches nodes and sprites, and a click runs whatever action the
 * owner has put in onClick.
 */
#include "game/collection/ui/CardItem.h"

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/ui/CardAnimation.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(CardItem);

Sprite CardItem::FindPicture(const SpriteAtlas& atlas, std::string_view alias) {
    Sprite picture = atlas.Find(alias);
    if (!picture) {
        picture = Sprite::Find(alias);
    }
    if (!picture) {
        Log::Error("[GirlPhoto][Init] Error: Failed to load sprite name : {}!", alias);
    }
    return picture;
}

void CardItem::Describe(Fields& fields) {
    fields("cardSprite", cardSprite);
    fields("cardLock", cardLock);
    fields("button", button);
    fields("stars", stars);
    fields("newImage", newImage);
    fields("lockImg", lockImg);
    fields("cardAnimation", cardAnimation);
    fields("frame", frame);
    fields("frameSprites", frameSprites);
}

void CardItem::Init(Sprite picture, bool isUnlocked, int starCount, bool isNew) const {
    cardSprite->SetSprite(picture);
    // An empty picture switches the image off altogether.
    cardSprite->SetActive(static_cast<bool>(picture));
    cardLock->SetActive(!isUnlocked);
    newImage->SetActive(isNew);
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetActive(i < starCount);
    }
    // Three stars take frameSprites[2]. A count without a frame, such as zero, which asks for
    // index -1, keeps the frame already shown.
    if (const Sprite* rarity = FindAt(frameSprites, starCount - 1)) {
        frame->SetSprite(*rarity);
    }
}

void CardItem::OnCreated() {
    if (button) {
        // onClick is read at the moment of the click, so the owner may replace or clear it long
        // after the tile is created.
        button->onClick.Add(*this, [this] { RunIfSet(onClick); });
    }
}

}  // namespace hollyfen
