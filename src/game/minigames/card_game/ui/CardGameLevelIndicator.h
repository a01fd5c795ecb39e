#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Image;
class Label;

/// The mark of one level.
class LevelIndicatorItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shown while the level is being played.
    Ref<Node> activeObject;
    Ref<Label> text;
    Ref<Image> image;
};

/// The card game's ladder of levels.
class CardGameLevelIndicator final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLevel(int level) const;

private:
    Sprite completedSprite;
    Sprite uncompletedSprite;
    std::vector<Ref<LevelIndicatorItem>> indicatorItems;
};

}  // namespace hollyfen
