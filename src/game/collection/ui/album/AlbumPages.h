#pragma once

#include <string>
#include <vector>

#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class CollectionTripleImage;
class ConfigManager;
class IWindowManager;
class Label;
class OfferProgress;
class PhotoProgress;
class ScrollView;
class TestNormalizedPosition;

/// One group of three pictures on the weekly page.
class WeeklyOfferGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<CollectionTripleImage>> images;
};

/// The album's page of the pictures that the party-of-three offers have earned, three for each offer with a bought
/// step, and one locked group that counts the offers still to earn.
class WeeklyCollectionPage final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();

private:
    void OnStarted() override;
    WeeklyOfferGroup& AddGroup() const;

    Prefab groupTemplate;
    Ref<ScrollView> group;
    Ref<Node> blocker;
    OptionalRef<TestNormalizedPosition> pos;
    /// Beside the position, how many groups there are.
    OptionalRef<Label> groupCount;
    SpriteAtlas atlas;
    std::string previewWindowName;

    GameManagerReference<ConfigManager> _configManager;
    GameManagerReference<OfferProgress> _offers;
    GameManagerReference<IWindowManager> _windowsManager;
};

/// The album's page of the photos that purchases and offers bring, newest first, and one locked tile that counts
/// those still missing.
class PremiumPhotoPage final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();

private:
    void OnStarted() override;

    Ref<ScrollView> group;
    Prefab tileTemplate;
    Ref<Node> blocker;

    GameManagerReference<PhotoProgress> _photoManager;
};

}  // namespace hollyfen
