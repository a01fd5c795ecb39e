/*
 * Builds the album window and switches between its pages, each matched by index to a toggle, a
 * title and an info window. The card sets are laid out as empty cells first, then replaced by
 * tiles over several frames; a collection update discards them and starts that again. The other
 * two pages are filled once, either when first shown or one frame after opening. Init connects the
 * toggles before the first page is chosen, and the choice ends in the same page switch that a
 * toggle runs.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/collection/AlbumRules.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/ui/album/AlbumPages.h"
#include "game/common/CollectionSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/CollectionItem.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/CheckConnectionManager.h"
#include "platform/store/Store.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr int ChestShopPage = 2;
/// The card sets that the first frame builds: the two rows of six that the page shows before it is scrolled.
constexpr std::size_t SetsAtOnce = 12;
/// Then a row in each frame, below the page's edge, so that no frame builds all forty-five.
constexpr std::size_t SetsPerFrame = 6;

/// The player's album: the card sets, the pictures of the weekly offers and the photos of purchases, a page each.
class CollectionWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("lockedItem", lockedItem);
        fields("unlockedItem", unlockedItem);
        fields("collectionAnchor", collectionAnchor);
        fields("chestShowButton", chestShowButton);
        fields("infoButton", infoButton);
        fields("duplicateButton", duplicateButton);
        fields("toggles", toggles);
        fields("pages", pages);
        fields("collectionPage", collectionPage);
        fields("premiumPhotoPage", premiumPhotoPage);
        fields("titleNames", titleNames);
        fields("infoWindowNames", infoWindowNames);
        fields("title", title);
        fields("blockButtons", blockButtons);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        Signals::Subscribe<CollectionUpdatedSignal>(*this, &CollectionWindow::BuildCardSets);
        chestShowButton->onClick.Add(*this, &CollectionWindow::OpenChestShop);
        infoButton->onClick.Add(*this, &CollectionWindow::OpenInfo);
        duplicateButton->onClick.Add(*this, [this] { Windows().Open(WindowsList::DuplicateExchangeWindow); });
        BuildCardSets();
        for (std::size_t index = 0; index < toggles.size(); ++index) {
            // Only a toggle that turns on switches the page; one that turns off is ignored. The
            // index is captured by value because the loop variable is gone when the toggle
            // reports.
            toggles[index]->onValueChanged.Add(*this, [this, index](bool isOn) {
                if (isOn) {
                    SetPage(static_cast<int>(index));
                }
            });
        }
        ChooseFirstPage();
        // Started after the first page is chosen, so if that page is one of these two, it is
        // already marked as filled and is skipped.
        _otherPages = InitPages();
        // Shares the info window names with the info button, by the same index; the shorter of the
        // two lists ends the loop.
        for (std::size_t index = 0; index < blockButtons.size() && index < infoWindowNames.size(); ++index) {
            blockButtons[index]->onClick.Add(*this, [this, key = infoWindowNames[index]] { Windows().Open(key); });
        }
    }

private:
    /// The page shown first is filled at once, by `SetPage`; the hidden ones in the next frame, or as soon as a tab
    /// shows one.
    Task<> InitPages() {
        co_await NextFrame();
        FillPage(AlbumPage::Weekly);
        FillPage(AlbumPage::PremiumPhotos);
    }

    // The flag is set by the exchange before the page is initialised, so a page is filled once no
    // matter whether the tab or the next-frame task comes first. The card sets fall through, as
    // they are built separately.
    void FillPage(AlbumPage page) {
        if (page == AlbumPage::Weekly && !std::exchange(_weeklyFilled, true)) {
            collectionPage->Init();
        } else if (page == AlbumPage::PremiumPhotos && !std::exchange(_photosFilled, true)) {
            premiumPhotoPage->Init();
        }
    }

    void ChooseFirstPage() {
        const bool isUnlocked = _cardCollectionManager->AnySetUnlocked();
        if (!isUnlocked && !blockButtons.empty()) {
            blockButtons.front()->SetActive(true);
            // Nothing of the page shows through its notice.
            collectionAnchor->SetActive(false);
        }
        const auto first = FirstAlbumPage(isUnlocked, !_offers->BoughtSteps().empty());
        _toggleIndex = static_cast<int>(first);
        if (static_cast<std::size_t>(_toggleIndex) < toggles.size()) {
            toggles[static_cast<std::size_t>(_toggleIndex)]->SetIsOn(true);
        }
        // Called directly as well, so the page is set up even if there is no toggle for it or its
        // toggle was already on and reports nothing. A second run for the same index only repeats
        // the same settings.
        SetPage(_toggleIndex);
    }

    void SetPage(int index) {
        _toggleIndex = index;
        FillPage(static_cast<AlbumPage>(index));
        for (std::size_t page = 0; page < pages.size(); ++page) {
            pages[page]->SetActive(static_cast<int>(page) == index);
        }
        chestShowButton->SetActive(index == static_cast<int>(AlbumPage::CardSets));
        if (static_cast<std::size_t>(index) < titleNames.size()) {
            title->SetKey(titleNames[static_cast<std::size_t>(index)]);
        }
    }

    /// Every set has its cell from the first frame, so that the grid and its scroll bar stand as they will; the
    /// cells below the page's edge get their tiles over the next frames.
    void BuildCardSets() {
        // Cancelled before the cells go, because a running task would otherwise go on from its old
        // position in the new list, beside the task started below.
        _filling.Cancel();
        collectionAnchor->DestroyChildren();
        _cells.clear();
        const std::size_t count = _cardCollectionManager->CardSets().size();
        for (std::size_t index = 0; index < count; ++index) {
            _cells.emplace_back(collectionAnchor->AddChild("set"));
        }
        for (std::size_t index = 0; index < std::min(count, SetsAtOnce); ++index) {
            BuildCardSet(index);
        }
        // With 45 sets, 12 tiles are built above and 33 are left: five frames of 6 and a last one
        // of 3. With 12 sets or fewer the task finds nothing to do.
        _filling = BuildRemainingSets(SetsAtOnce);
    }

    Task<> BuildRemainingSets(std::size_t next) {
        while (next < _cells.size()) {
            co_await NextFrame();
            for (const std::size_t end = std::min(_cells.size(), next + SetsPerFrame); next < end; ++next) {
                BuildCardSet(next);
            }
        }
    }

    void BuildCardSet(std::size_t index) {
        const Weak<Node> cell = _cells[index];
        const auto& sets = _cardCollectionManager->CardSets();
        // A later frame may find the cell gone or the list of sets shorter than when the cells
        // were made; the tile is then left out.
        if (!cell || index >= sets.size()) {
            return;
        }
        const auto& set = sets[index];
        const bool isOpen = _cardCollectionManager->IsSetUnlocked(set, _locationsController->MaxLocationIndex());
        auto& tile = (isOpen ? unlockedItem : lockedItem).Instantiate<CollectionItem>(*collectionAnchor);
        // The tile is added among the anchor's children and must take the cell's place before the
        // cell is destroyed, since the position is read from the cell.
        tile.GetNode().SetSiblingIndex(cell->SiblingIndex());
        cell->Destroy();
        CardSetData data = _cardCollectionManager->GetSetData(set);
        if (isOpen) {
            tile.SetName(set.nameAlias, set.id);
            tile.SetAvatar(set.spriteAlias);
            // The card data is copied into the handler, so a click shows the state from when the
            // tile was built; the rebuild on an update brings a fresh copy.
            tile.onItemClicked = Guarded(*this, [this, data] { Windows().Open(WindowsList::CardViewWindow, {data}); });
        } else {
            tile.SetUnlockCondition(set.roomId + 1);
        }
        tile.SetProgress(static_cast<int>(data.unlockedCards.size()), static_cast<int>(set.cards.size()));
    }

    void OpenChestShop() {
        // The store is asked only once the connection check has passed. If either fails, no window
        // opens and the signal below is not fired.
        if (!_connectionManager->CheckConnection(true) || !Store::Current().IsInitialized()) {
            return;
        }
        Windows().Open(WindowsList::InappShopWindow, {ChestShopPage});
        Signals::Fire<OpenShopChestsCollectionSignal>();
    }

    void OpenInfo() {
        if (static_cast<std::size_t>(_toggleIndex) < infoWindowNames.size()) {
            Windows().Open(infoWindowNames[static_cast<std::size_t>(_toggleIndex)]);
        }
        Signals::Fire<CollectionsInfoWindowSignal>();
    }

    Prefab lockedItem;
    Prefab unlockedItem;
    Ref<Node> collectionAnchor;
    Ref<Button> chestShowButton;
    Ref<Button> infoButton;
    Ref<Button> duplicateButton;
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Node>> pages;
    Ref<WeeklyCollectionPage> collectionPage;
    Ref<PremiumPhotoPage> premiumPhotoPage;
    std::vector<std::string> titleNames;
    std::vector<std::string> infoWindowNames;
    Ref<LocalizedText> title;
    std::vector<Ref<Button>> blockButtons;

    GameManagerReference<CardCollectionManager> _cardCollectionManager;
    GameManagerReference<OfferProgress> _offers;
    GameManagerReference<LocationsProgress> _locationsController;
    GameManagerReference<CheckConnectionManager> _connectionManager;
    int _toggleIndex = 0;
    /// In the order of the sets: the empty cells, each until its tile takes its place.
    std::vector<Weak<Node>> _cells;
    Task<> _filling;
    Task<> _otherPages;
    bool _weeklyFilled = false;
    bool _photosFilled = false;
};

}  // namespace

HOLLYFEN_COMPONENT(CollectionWindow);

}  // namespace hollyfen
