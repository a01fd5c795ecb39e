#pragma once

#include <string>

#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Label;
class LocationItemScrollViewCell;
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

    /// The name of the map's configuration.
    std::string config = "LocationsMenu";
    SpriteAtlas locationsAtlas;
    SpriteAtlas girlAvatarsAtlas;
    Ref<LocationItemScrollViewCell> locationItem;
    Ref<Label> moneyText;
    Ref<Node> moneyGO;
    Ref<Node> newGameGO;
    Ref<Button> button;
};

}  // namespace hollyfen
