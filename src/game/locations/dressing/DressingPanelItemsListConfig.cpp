/*
 * Names the fields of the dressing panel's configuration, a list of items that each join a clothes
 * type to two sprites.
 */
#include "game/locations/dressing/DressingPanelItemsListConfig.h"

namespace hollyfen {

void DressingPanelItem::Describe(Fields& fields) {
    fields("type", type);
    fields("cardSprite", cardSprite);
    fields("panelSprite", panelSprite);
}

void DressingPanelItemsListConfig::Describe(Fields& fields) {
    fields("dressingPanelItems", dressingPanelItems);
}

}  // namespace hollyfen
