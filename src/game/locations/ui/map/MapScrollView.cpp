/*
 * Keeps the data of the map's cards and feeds it to a carousel that shows them. The selected index
 * changes as soon as a scroll is asked for or the carousel reports a selection, and the arrows
 * follow it. Card data is changed in _data first and reaches the screen through ShowCard, so
 * UpdateData must come before ScrollTo or Unlock.
 */
#include "game/locations/ui/map/MapScrollView.h"

#include <algorithm>
#include <utility>

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "game/common/LocationSignals.h"
#include "game/common/ui/LocationItemScrollViewCell.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/Carousel.h"

namespace hollyfen {
namespace {

/// Lets the card arrive before its padlock opens.
constexpr Seconds UnlockDelay = 0.5s;

}  // namespace

HOLLYFEN_COMPONENT(MapScrollView);

void MapScrollView::Describe(Fields& fields) {
    fields("scrollPositionController", scrollPositionController);
    fields("nextButton", nextButton);
    fields("prevButton", prevButton);
    fields("scrollDuration", scrollDuration);
}

void MapScrollView::UpdateData(std::vector<LocationItemCellDto> cards, PictureFinder findPictures) {
    _data = std::move(cards);
    _findPictures = std::move(findPictures);
    _pictured.assign(_data.size(), false);
    // The count goes last, since a card shown in response reads _data and _pictured.
    scrollPositionController->SetCount(static_cast<int>(_data.size()));
}

void MapScrollView::ScrollTo(int index, bool immediately) {
    CellSelected(index);
    scrollPositionController->ScrollTo(_selectedIndex, immediately ? 0s : scrollDuration);
}

Task<> MapScrollView::Unlock(int index) {
    // GetIndex turns 0 into 0 even with no cards, so the empty list needs its own test.
    if (index != GetIndex(index) || _data.empty()) {
        co_return;
    }
    _data[index].state = LocationState::Unlocked;
    ScrollTo(index, false);
    co_await Delay(UnlockDelay);
    scrollPositionController->Refresh();
}

void MapScrollView::OnCreated() {
    scrollPositionController->onCardShown.Add(*this, &MapScrollView::ShowCard);
    scrollPositionController->onItemSelected.Add(*this, &MapScrollView::CellSelected);
    nextButton->onClick.Add(*this, [this] { ScrollTo(_selectedIndex + 1, false); });
    prevButton->onClick.Add(*this, [this] { ScrollTo(_selectedIndex - 1, false); });
    UpdateArrows(0);
}

void MapScrollView::ShowCard(Node* card, int index) {
    auto& cell = card->Require<LocationItemScrollViewCell>();
    // Card nodes are reused for other indexes. Without the removal, a press would also report the
    // index that the node had before.
    cell.onPressed.RemoveAll(*this);
    cell.onUnlocked.RemoveAll(*this);
    cell.onPressed.Add(*this, [this, index] { OnPressedCell(index); });
    cell.onUnlocked.Add(*this, [this, index] {
        // Once open, the card is an ordinary one wherever it comes back.
        _data[index].state = LocationState::Normal;
        onCellUnlocked.Raise();
    });
    if (!_pictured[index] && _findPictures) {
        _pictured[index] = true;
        _findPictures(index, _data[index]);
    }
    cell.UpdateContent(_data[index]);
}

void MapScrollView::CellSelected(int index) {
    _selectedIndex = GetIndex(index);
    UpdateArrows(_selectedIndex);
}

void MapScrollView::UpdateArrows(int index) const {
    prevButton->SetActive(index > 0);
    // The signed size makes the bound -1 for an empty list, so the next arrow stays hidden.
    nextButton->SetActive(index < std::ssize(_data) - 1);
}

void MapScrollView::OnPressedCell(int index) {
    const LocationState state = _data[index].state;
    // A locked card in the middle takes the else branch too, and so reports an inactive choice
    // instead of opening.
    if (index == _selectedIndex && (state == LocationState::Unlocked || state == LocationState::Normal)) {
        onCellSelected.Raise(index);
    } else {
        ScrollTo(index, false);
        Signals::Fire(InactiveRoomSelectedSignal{index});
    }
}

int MapScrollView::GetIndex(int index) const {
    // With 15 cards, 15 becomes 14 and -1 becomes 0. With none, the upper bound is -1 and the
    // result is 0, which then names no card.
    return std::max(std::min(index, static_cast<int>(_data.size()) - 1), 0);
}

}  // namespace hollyfen
