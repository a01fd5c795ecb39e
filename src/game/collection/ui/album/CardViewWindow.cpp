/*
 * Contains the album's window for one set and two windows that show pictures large. Opening the
 * set window and paging in it both go through InitFromData, which redraws the same slots in place
 * and stores the id that the next step counts from. A click on an owned card hands its picture and
 * stars to the large view as arguments, so the windows share no state of their own.
 */
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/AlbumRules.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/ui/CardItem.h"
#include "game/common/CollectionSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/LocalizedText.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// The cards of one set, and what completing it pays. It pages through the open sets. Takes a `CardSetData`.
class CardViewWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("rewardKeyFirst", rewardKeyFirst);
        fields("rewardKeySecond", rewardKeySecond);
        fields("cardItems", cardItems);
        fields("textColor", textColor);
        fields("rewardText", rewardText);
        fields("rewardPlate", rewardPlate);
        fields("completeText", completeText);
        fields("previousSetButton", previousSetButton);
        fields("nextSetButton", nextSetButton);
        fields("currentSetId", currentSetId);
        fields("title", title);
        fields("cardAtlas", cardAtlas);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        previousSetButton->onClick.Add(*this, [this] { Page(-1); });
        nextSetButton->onClick.Add(*this, [this] { Page(1); });
        // Without a set the buttons are wired but nothing is filled in.
        if (const auto* data = args.TryGet<CardSetData>(0)) {
            InitFromData(*data);
            // Sent for the set that the window opens on. Page goes straight to InitFromData and
            // sends nothing.
            Signals::Fire(SetViewedSignal{data->set.id});
        }
    }

private:
    // From set 3 a step of -1 asks for set 2, but GetUnlockedSet decides which set comes back,
    // given the highest location index. InitFromData then stores the id of the set it was handed
    // and not the one asked for, so _setId matches what is on screen.
    void Page(int step) {
        const auto& set =
            _cardCollectionManager->GetUnlockedSet(_setId + step, _locationsController->MaxLocationIndex());
        InitFromData(_cardCollectionManager->GetSetData(set));
    }

    void InitFromData(const CardSetData& data) {
        _setId = data.set.id;
        title->SetKey(data.set.nameAlias);
        rewardPlate->SetActive(!data.isSetComplete);
        completeText->SetActive(data.isSetComplete);
        rewardText->SetActive(!data.isSetComplete);
        // Only the first reward is named. The check for an empty list is needed because front() on
        // an empty vector is undefined.
        if (!data.isSetComplete && !data.set.collectionRewards.empty()) {
            rewardText->SetText(SetRewardText(Translate(rewardKeyFirst), textColor,
                                              Translate(rewardKeySecond, data.set.collectionRewards.front().Amount())));
        }
        // Padded to two digits: set 7 shows as "07".
        currentSetId->SetText(fmt::format("{:02}", data.set.id));
        // Slots are reused from set to set, and the loop below reaches only those that have a
        // card. Locking them all first keeps a slot without one from staying open after the
        // previous set.
        for (const Ref<CardItem>& card : cardItems) {
            card->Lock();
        }
        // The shorter list ends the loop: nine slots and seven cards leave the last two locked.
        for (std::size_t slot = 0; slot < cardItems.size() && slot < data.set.cards.size(); ++slot) {
            ShowCard(*cardItems[slot], data.set.cards[slot]);
        }
    }

    void ShowCard(CardItem& slot, int cardId) {
        const auto* card = _cardCollectionManager->GetCardData(cardId);
        // An unknown card leaves its slot locked by the loop in InitFromData.
        if (card == nullptr) {
            return;
        }
        const Sprite picture = CardItem::FindPicture(cardAtlas, card->spriteAlias);
        const bool isOwned = _cardCollectionManager->IsCardCollected(cardId);
        const int stars = card->localId;
        // Picture and stars are captured by value, because the click comes long after this call
        // has returned.
        const auto enlarge = [this, picture, stars] { Windows().Open(WindowsList::LargeCardView, {picture, stars}); };
        // A card that is not owned gets an empty action, which also removes the handler that a
        // card of the previous set may have left on this slot.
        slot.onClick = isOwned ? Action(Guarded(*this, enlarge)) : Action();
        // The new badge stays off in this window, whatever the card.
        slot.Init(picture, isOwned, stars, false);
    }

    std::string rewardKeyFirst;
    std::string rewardKeySecond;
    std::vector<Ref<CardItem>> cardItems;
    Color textColor;
    Ref<Label> rewardText;
    /// Under the text; a complete set shows neither, but says that it is complete.
    Ref<Node> rewardPlate;
    Ref<Node> completeText;
    Ref<Button> previousSetButton;
    Ref<Button> nextSetButton;
    Ref<Label> currentSetId;
    Ref<LocalizedText> title;
    SpriteAtlas cardAtlas;

    GameManagerReference<CardCollectionManager> _cardCollectionManager;
    GameManagerReference<LocationsProgress> _locationsController;
    // The set on screen, from which Page counts; InitFromData alone changes it.
    int _setId = 0;
};

/// One owned card or photo, large. Takes its picture, and a card's stars.
class LargeCardWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("card", card);
        fields("cardImg", cardImg);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const auto* picture = args.TryGet<Sprite>(0);
        if (picture == nullptr) {
            return;
        }
        // The two targets are independent: a layout may bind the tile, the plain image or both,
        // and each one bound gets the picture.
        if (card) {
            // Shown as unlocked and not new, since the set window lets only owned cards be opened
            // large.
            card->Init(*picture, true, args.GetOr<int>(1), false);
        }
        if (cardImg) {
            cardImg->SetSprite(*picture);
        }
    }

private:
    /// A card shows in the album's own tile, with its frame and stars.
    OptionalRef<CardItem> card;
    /// A photo fills its frame.
    OptionalRef<Image> cardImg;
};

/// The three pictures of a weekly offer, large. Takes them as a list, an empty picture for one still locked.
class TripleCardWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("images", images);
        fields("locked", locked);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // The type has to match the preview list that WeeklyCollectionPage passes when it opens
        // its window.
        const auto* pictures = args.TryGet<std::vector<Sprite>>(0);
        if (pictures == nullptr) {
            return;
        }
        // Goes by the window's slots and not by the list: with three slots and two pictures, the
        // third slot counts as empty and shows its lock.
        for (std::size_t index = 0; index < images.size(); ++index) {
            const Sprite picture = index < pictures->size() ? (*pictures)[index] : Sprite();
            // An empty picture does not replace the sprite already in the slot; the lock alone
            // marks it.
            if (picture) {
                images[index]->SetSprite(picture);
            }
            // There may be fewer locks than images, and a slot beyond them has none to switch.
            if (index < locked.size()) {
                locked[index]->SetActive(!picture);
            }
        }
    }

private:
    std::vector<Ref<Image>> images;
    std::vector<Ref<Node>> locked;
};

}  // namespace

HOLLYFEN_COMPONENT(CardViewWindow);
HOLLYFEN_COMPONENT(LargeCardWindow);
HOLLYFEN_COMPONENT(TripleCardWindow);

}  // namespace hollyfen
