#pragma once

#include <string>
#include <string_view>

#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class LocalizedText;

/// The tile of one card set: its girl's name and picture and, in the album, how much of it is owned.
class CollectionItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `collectionName` is a translation key. The first set of each location takes the alternative label.
    void SetName(const std::string& collectionName, int collectionId) const;
    void SetAvatar(std::string_view avatarName) const;
    void SetProgress(int current, int total) const;
    void SetUnlockCondition(int amount) const;

    Action onItemClicked;

private:
    void OnCreated() override;

    OptionalRef<Button> button;
    std::string opensAtKey;
    OptionalRef<LocalizedText> opensAtText;
    SpriteAtlas avatarSprites;
    OptionalRef<Image> spriteRenderer;
    OptionalRef<Label> progressText;
    OptionalRef<Image> fillProgress;
    OptionalRef<LocalizedText> setName;
    OptionalRef<LocalizedText> setAlternativeName;
};

}  // namespace hollyfen
