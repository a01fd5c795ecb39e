/*
 * Builds one toggle for each configured clothes item and turns a flip of any toggle into one event
 * that carries the item's type. The girl's saved states decide what is locked and what starts as
 * worn. After that the panel only reports flips, so its listener must see to the change of
 * clothes.
 */
#include "game/locations/ui/dressing/DressingPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/common/LocationProgress.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/locations/dressing/DressingPanelItemsListConfig.h"
#include "game/locations/ui/dressing/ClothesSprite.h"

namespace hollyfen {
namespace {

/// One item of the panel, in colour while it is worn.
class DressingButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("image", image);
        fields("padlock", padlock);
        fields("toggle", toggle);
    }

    void Initialize(Sprite sprite, bool isLocked, bool isDressed) {
        image->SetSprite(sprite);
        padlock->SetActive(isLocked);
        toggle->SetInteractable(!isLocked);
        toggle->SetIsOn(isDressed);
        // SetIsOn ran before this listener was there, so the next line sets the grey once by hand.
        // Without it an item could show the wrong colour until its first flip.
        toggle->onValueChanged.Add(*this, &DressingButton::OnItemSelected);
        OnItemSelected(isDressed);
    }

    Event<bool>& OnToggled() const { return toggle->onValueChanged; }

private:
    void OnItemSelected(bool isSelected) const { image->SetGrey(!isSelected); }

    Ref<Image> image;
    Ref<Node> padlock;
    Ref<Toggle> toggle;
};

}  // namespace

HOLLYFEN_COMPONENT(DressingButton);
HOLLYFEN_COMPONENT(DressingPanel);

void DressingPanel::Describe(Fields& fields) {
    fields("dressingButtonTemplate", dressingButtonTemplate);
    fields("itemsHolder", itemsHolder);
    fields("dressingButtonItemsAtlas", dressingButtonItemsAtlas);
}

void DressingPanel::Initialize(const DressingPanelItemsListConfig& config, const Progress& girl) {
    for (const DressingPanelItem& item : config.dressingPanelItems) {
        const GirlClothesItem* state = FindBy(girl.clothesStates, &GirlClothesItem::type, item.type);
        // An item for which the girl has no state counts as not won, so it appears locked instead
        // of being left out.
        const bool isWon = state != nullptr && state->isAvailable;
        auto& button = dressingButtonTemplate.Instantiate<DressingButton>(*itemsHolder);
        button.Initialize(FindClothesSprite(dressingButtonItemsAtlas, girl.girlId, item.panelSprite), !isWon,
                          isWon && state->isDressed);
        // Added after the button's own setup, so the starting state is not reported as a choice.
        // The type is copied because `item` refers into a config that need not outlive this call.
        button.OnToggled().Add(*this, [this, type = item.type] { onItemSelected.Raise(type); });
    }
}

}  // namespace hollyfen
