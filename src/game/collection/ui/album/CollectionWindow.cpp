#include <string>
#include <vector>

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
            toggles[index]->onValueChanged.Add(*this, [this, index](bool isOn) {
                if (isOn) {
                    SetPage(static_cast<int>(index));
                }
            });
        }
        collectionPage->Init();
        premiumPhotoPage->Init();
        ChooseFirstPage();
        for (std::size_t index = 0; index < blockButtons.size() && index < infoWindowNames.size(); ++index) {
            blockButtons[index]->onClick.Add(*this, [this, key = infoWindowNames[index]] { Windows().Open(key); });
        }
    }

private:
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
        SetPage(_toggleIndex);
    }

    void SetPage(int index) {
        _toggleIndex = index;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            pages[page]->SetActive(static_cast<int>(page) == index);
        }
        chestShowButton->SetActive(index == static_cast<int>(AlbumPage::CardSets));
        if (static_cast<std::size_t>(index) < titleNames.size()) {
            title->SetKey(titleNames[static_cast<std::size_t>(index)]);
        }
    }

    void BuildCardSets() {
        collectionAnchor->DestroyChildren();
        const int level = _locationsController->MaxLocationIndex();
        for (const auto& set : _cardCollectionManager->CardSets()) {
            const bool isOpen = _cardCollectionManager->IsSetUnlocked(set, level);
            auto& tile = (isOpen ? unlockedItem : lockedItem).Instantiate<CollectionItem>(*collectionAnchor);
            CardSetData data = _cardCollectionManager->GetSetData(set);
            if (isOpen) {
                tile.SetName(set.nameAlias, set.id);
                tile.SetAvatar(set.spriteAlias);
                tile.onItemClicked =
                    Guarded(*this, [this, data] { Windows().Open(WindowsList::CardViewWindow, {data}); });
            } else {
                tile.SetUnlockCondition(set.roomId + 1);
            }
            tile.SetProgress(static_cast<int>(data.unlockedCards.size()), static_cast<int>(set.cards.size()));
        }
    }

    void OpenChestShop() {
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
};

}  // namespace

HOLLYFEN_COMPONENT(CollectionWindow);

}  // namespace hollyfen
