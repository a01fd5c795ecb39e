#pragma once

#include "core/async/Event.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "game/common/ClothesItemType.h"

namespace hollyfen {

struct DressingPanelItemsListConfig;
struct Progress;

/// A toggle for each kind of clothes, which is locked until the girl has won that item.
class DressingPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const DressingPanelItemsListConfig& config, const Progress& girl);

    /// An item has been put on or taken off.
    Event<ClothesItemType> onItemSelected;

private:
    Prefab dressingButtonTemplate;
    Ref<Node> itemsHolder;
    SpriteAtlas dressingButtonItemsAtlas;
};

}  // namespace hollyfen
