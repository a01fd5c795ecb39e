/*
 * Hands a map card's progress data out to its ring items, entry by entry in list order. The grey
 * state goes to the whole view at once, through each item down to its three images.
 */
#include "game/common/ui/MapProgressView.h"

#include "engine/ui/Image.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ProgressItem);
HOLLYFEN_COMPONENT(MapProgressView);

void ProgressItem::Describe(Fields& fields) {
    fields("mainImage", mainImage);
    fields("background", background);
    fields("foreground", foreground);
}

void ProgressItem::Show(const ProgressData& data) const {
    mainImage->SetSprite(data.image);
    foreground->SetFillAmount(data.value);
}

void ProgressItem::SetGrey(bool grey) const {
    mainImage->SetGrey(grey);
    background->SetGrey(grey);
    foreground->SetGrey(grey);
}

// Empty data hides the whole view. There may be at most as many entries as progressItems, since
// at() throws past the end; items beyond the data keep their picture and fill.
void MapProgressView::UpdateProgress(const std::vector<ProgressData>& data, bool isEnabled) const {
    SetActive(!data.empty());
    SetGrey(!isEnabled);
    for (std::size_t index = 0; index < data.size(); ++index) {
        progressItems.at(index)->Show(data[index]);
    }
}

void MapProgressView::SetGrey(bool grey) const {
    for (const Ref<ProgressItem>& item : progressItems) {
        item->SetGrey(grey);
    }
}

void MapProgressView::Describe(Fields& fields) {
    fields("progressItems", progressItems);
}

}  // namespace hollyfen
