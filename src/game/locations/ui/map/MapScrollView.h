#pragma once

#include <functional>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/ui/LocationItemCellDto.h"

namespace hollyfen {

class Button;
class Carousel;

/// The map's cards and arrows. A press brings a side card to the middle, and chooses the card that is there already.
class MapScrollView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the cards without their pictures, which `findPictures` puts into each when it first comes into sight.
    using PictureFinder = std::function<void(int index, LocationItemCellDto& card)>;
    void UpdateData(std::vector<LocationItemCellDto> cards, PictureFinder findPictures);
    /// The index is kept within the cards.
    void ScrollTo(int index, bool immediately);
    /// Scrolls to a card and opens its padlock. An index that has no card is ignored.
    Task<> Unlock(int index);

    Event<int> onCellSelected;
    Event<> onCellUnlocked;

private:
    void OnCreated() override;
    void ShowCard(Node* card, int index);
    void CellSelected(int index);
    void UpdateArrows(int index) const;
    void OnPressedCell(int index);
    int GetIndex(int index) const;

    Ref<Carousel> scrollPositionController;
    Ref<Button> nextButton;
    Ref<Button> prevButton;
    Seconds scrollDuration = 0.4s;

    std::vector<LocationItemCellDto> _data;
    PictureFinder _findPictures;
    std::vector<bool> _pictured;
    int _selectedIndex = 0;
};

}  // namespace hollyfen
