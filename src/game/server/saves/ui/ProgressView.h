#pragma once

#include <string>
#include <vector>

#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class Slider;
struct SavedProgress;

/// One side of the progress choice: a save's furthest location, its three girls and its coins. It needs no feature's
/// manager, since none exists yet.
class ProgressView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const SavedProgress& progress, Action onSelected);

private:
    void ShowCoins(const SavedProgress& progress) const;
    void ShowLocation(const SavedProgress& progress) const;
    void ShowGirls(const SavedProgress& progress, int locationIndex, const std::string& avatarAlias) const;

    /// The name of the map's configuration.
    std::string config = "LocationsMenu";
    SpriteAtlas locationsAtlas;
    SpriteAtlas girlAvatarsAtlas;
    Ref<Image> locationImage;
    Ref<Label> locationCounter;
    Ref<Label> locationName;
    /// One of each for every girl. A place without a girl is hidden.
    std::vector<Ref<Node>> girlPlaces;
    std::vector<Ref<Image>> girlAvatars;
    std::vector<Ref<Slider>> girlBars;
    Ref<Label> moneyText;
    Ref<Node> moneyGO;
    Ref<Node> newGameGO;
    Ref<Button> button;
};

}  // namespace hollyfen
