/*
 * Runs the hack attack's screen, where photo tiles are bought, previewed and rewarded. `Init`
 * gives each tile a photo and counts the owned ones, and that count picks the price and reward
 * shown on the tiles. A click previews an owned photo, buys one the balance covers, or starts the
 * chest purchase. After a purchase the preview plays first, and closing it leads to the reward
 * animation; `_previewing` holds off other tile clicks until all of that is over. Opening and
 * closing are coroutines, so their flags are set before the first wait.
 */
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/HackAttackSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RewardCalendarConfig.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/PhotoSprite.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/hackattack/ui/HackAttackPanelView.h"
#include "game/competition/hackattack/ui/HackAttackPhotoView.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/WindowsManager.h"
#include "platform/Device.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view ChestWindow = "HackAttackChestWindow";
constexpr std::string_view PhotoBonusTitle = "HackAttack/PhotoBonusTitle";
constexpr Seconds WaitAfterPurchase = 0.3s;
/// Whose photos leave the figure beside the store as it is.
constexpr int GirlWithoutFigure = 2;

}  // namespace

/// The hack attack's own screen: photos of the women bought with bitcoins at rising prices, the leaderboard, the
/// bitcoins for sale, and the balance with its protection.
class HackAttackWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("photoViews", photoViews);
        fields("itemsToHideOnPhotoPreview", itemsToHideOnPhotoPreview);
        fields("photoPreview", photoPreview);
        fields("photoPreviewButton", photoPreviewButton);
        fields("photoPreviewFx", photoPreviewFx);
        fields("avatarAtlas", avatarAtlas);
        fields("photoAtlas", photoAtlas);
        fields("panelView", panelView);
        fields("photoPreviewStartScale", photoPreviewStartScale);
        fields("photoPreviewScaleDuration", photoPreviewScaleDuration);
        fields("_photoDefaultGirl", _photoDefaultGirl);
        fields("_photoGirl", _photoGirl);
        fields("_photoGirlBubble", _photoGirlBubble);
        fields("chestInfoButton", chestInfoButton);
        fields("chestInfoButtonImage", chestInfoButtonImage);
        fields("chestInfoPopup", chestInfoPopup);
        fields("chestInfoPopupBack", chestInfoPopupBack);
        fields("chestIapButton", chestIapButton);
    }

    // Tiles, photo ids and `_currentPhotos` are matched by slot. The manager must be able to give
    // its config and photo ids by now, since the whole store is filled from them here.
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        chestIapButton->Init(_hackAttack->Config().productId);
        // The manager pays the chest, whatever becomes of this window; the window only shows it.
        Signals::Subscribe<HackAttackChestOpenedSignal>(*this, &HackAttackWindow::OnChestPurchased);

        const std::vector<int> ids = _hackAttack->CurrentPhotoIdsWithCheck();
        for (std::size_t slot = 0; slot < photoViews.size(); ++slot) {
            HackAttackPhotoView& view = *photoViews[slot];
            // The index that a tile reports is its place among its siblings, and it is used
            // directly as a slot. The tiles therefore have to stand under their parent in the same
            // order as in `photoViews`, with no other children before them.
            view.OnItemClicked = [this](int index) { OnPhotoItemClicked(index); };
            // A tile beyond the ids gets message id 0 and still adds an entry to `_currentPhotos`,
            // which keeps the two lists the same length. With three ids and four tiles, slot 3
            // gets 0.
            const int messageId = slot < ids.size() ? ids[slot] : 0;
            _currentPhotos.push_back(FindPhoto(messageId));
            const GirlView* girl = _locations->Config().FindGirl(_currentPhotos.back().girlId);
            const auto* chat = _photos->GetChatConfig(_currentPhotos.back().girlId);
            // Not awaited: each tile gets its name and pictures when its own photo is ready, while
            // the owned state and the price are set straight away.
            InitPhotoView(slot, girl != nullptr ? Translate(girl->name) : "",
                          chat != nullptr ? avatarAtlas.Find(chat->spriteName) : Sprite(), messageId);
            const bool owned = _photos->IsPhotoUnlocked(messageId);
            view.SetUnlocked(owned);
            _unlockedPhotoCount += owned ? 1 : 0;
        }
        // Has to follow the loop, because the price depends on how many of the photos turned out
        // to be owned.
        ShowPrice();

        photoPreviewButton->onClick.Add(*this, &HackAttackWindow::ClosePhotoPreview);
        // The first window argument chooses the opening panel: true for the leaderboard, false or
        // absent for the store.
        if (args.GetOr<bool>(0, false)) {
            panelView->OnChartClicked();
        } else {
            panelView->OnStoreClicked();
        }
        chestInfoButton->onClick.Add(*this, &HackAttackWindow::OnChestInfoButtonClicked);
        chestInfoPopupBack->onClick.Add(*this, &HackAttackWindow::OnChestInfoPopupBack);
    }

private:
    // An id that the config lacks gives a default photo instead of an error, so the caller can
    // store the result and look up its girl without a check.
    HackAttackConfig::Photo FindPhoto(int messageId) const {
        const auto& photos = _hackAttack->Config().photos;
        const auto found = std::ranges::find(photos, messageId, &HackAttackConfig::Photo::messageId);
        return found != photos.end() ? *found : HackAttackConfig::Photo{};
    }

    // Without a message config the id itself serves as the sprite name, so id 37 is looked up as
    // "37".
    std::string PhotoName(int messageId) const {
        const auto* message = _photos->GetMsgConfig(messageId);
        return message != nullptr ? message->spriteName : std::to_string(messageId);
    }

    /// A photo that the atlas lacks comes from the downloads, and the tile waits for it.
    Task<> InitPhotoView(std::size_t slot, std::string name, Sprite avatar, int messageId) {
        const Sprite photo = co_await LoadPhotoSprite(photoAtlas, PhotoName(messageId));
        photoViews[slot]->Init(name, avatar, photo);
    }

    // Price and reward depend on the number of photos owned, not on the tile, so every tile shows
    // the same offer. With two owned, all show entry 2; once a third is bought, all move on to
    // entry 3. Call it after each change of `_unlockedPhotoCount`, or the click handler compares
    // the balance with an old price.
    void ShowPrice() {
        _currentPhotoPrice = _hackAttack->GetPhotoPrice(_unlockedPhotoCount);
        _currentPhotoReward = _hackAttack->GetPhotoReward(_unlockedPhotoCount);
        for (const auto& view : photoViews) {
            view->SetPrice(_currentPhotoPrice);
            view->SetReward(_currentPhotoReward);
        }
    }

    int Bitcoins() const { return _wallet->GetCurrency(TavelCurrencyType::BitCoins).ToInt32Clamped(); }

    // A slot out of range is ignored, as is a click while a preview is loading, open or closing. A
    // balance equal to the price is enough: at a price of 50, a player with 50 bitcoins buys the
    // photo, and one with 49 is led to the chest purchase.
    void OnPhotoItemClicked(int slot) {
        if (slot < 0 || slot >= std::ssize(_currentPhotos) || _previewing) {
            return;
        }
        if (_photos->IsPhotoUnlocked(_currentPhotos[static_cast<std::size_t>(slot)].messageId)) {
            ShowPhotoPreview(slot, false);
        } else if (_currentPhotoPrice <= Bitcoins()) {
            TryUnlockPhoto(slot);
        } else {
            chestIapButton->Purchase();
            Signals::Fire<IapStartedSignal>();
        }
    }

    /// The manager spends the bitcoins, grants the photo and pays its coins and energy; nothing when the balance falls
    /// short.
    void TryUnlockPhoto(int slot) {
        // The count is passed as it stood before this purchase, the same one from which the shown
        // price was taken. The window changes its own state only when the manager reports success.
        if (_hackAttack->BuyPhoto(slot, _unlockedPhotoCount)) {
            UnlockPhoto(slot);
        }
    }

    void UnlockPhoto(int slot) {
        _lastUnlockedPhoto = slot;
        // Raised before `ShowPrice`, so that the tiles still locked show the next offer at once.
        ++_unlockedPhotoCount;
        ShowPrice();
        photoViews[static_cast<std::size_t>(slot)]->SetUnlocked(true);
        ShowPhotoPreview(slot, true);
    }

    // Loads the photo, then pops it up. The sprite may have to be downloaded, so the button and
    // effect stay as they were until it has arrived. `unlock` only adds the pause after a
    // purchase.
    Task<> ShowPhotoPreview(int slot, bool unlock) {
        // Set before the first `co_await`; set later, a second click during the load could start
        // another preview.
        _previewing = true;
        const std::string name = PhotoName(_currentPhotos[static_cast<std::size_t>(slot)].messageId);
        if (!photoAtlas.Find(name)) {
            Log::Info("[HackAttackWindow][ShowPhotoPreview]spriteName: {}", name);
        }
        photoPreview->SetSprite(co_await LoadPhotoSprite(photoAtlas, name));
        Node& preview = photoPreview->GetNode();
        preview.SetScale(0.0F);
        photoPreviewButton->SetActive(true);
        // The preview can't be closed until the pop has finished, which keeps the opening and
        // closing animations from scaling the same node at once.
        photoPreviewButton->SetInteractable(false);
        photoPreviewFx->SetActive(true);
        co_await Delay(unlock ? WaitAfterPurchase : 0s);

        preview.SetScale(photoPreviewStartScale);
        // Runs alongside the pop and isn't awaited. With the default 0.2 s, the items vanish after
        // 0.1 s, while the pop takes two thirds plus one third of the duration, 0.2 s in all.
        CallAfter(*this, photoPreviewScaleDuration / 2, [this] {
            for (const auto& item : itemsToHideOnPhotoPreview) {
                item->SetActive(false);
            }
        });
        co_await PopScale(preview, PopPeak, photoPreviewScaleDuration * 2 / 3, photoPreviewScaleDuration / 3);
        photoPreviewButton->SetInteractable(true);
    }

    // Undoes the opening in reverse: the photo shrinks to its start scale, then vanishes, and the
    // hidden items come back. After a purchase it also waits for the reward animation before
    // `OnPhotoPreviewClosed` lets the tiles react again.
    Task<> ClosePhotoPreview() {
        // Switched off before the first wait, so that a second tap can't start another closing
        // run.
        photoPreviewButton->SetInteractable(false);
        Node& preview = photoPreview->GetNode();
        co_await Tween::Scale(preview, photoPreviewStartScale, photoPreviewScaleDuration).SetEase(Ease::InSine);
        preview.SetScale(0.0F);
        photoPreviewFx->SetActive(false);
        for (const auto& item : itemsToHideOnPhotoPreview) {
            item->SetActive(true);
        }
        if (_lastUnlockedPhoto != -1) {
            _photoGirl->SetActive(false);
            ShowPhotoGirl(_lastUnlockedPhoto);
            co_await ShowRewardAnimation();
        }
        OnPhotoPreviewClosed();
    }

    /// Readies the figure of the woman whose photo was bought.
    void ShowPhotoGirl(int slot) const {
        const int girlId = _currentPhotos[static_cast<std::size_t>(slot)].girlId;
        if (girlId == GirlWithoutFigure) {
            return;
        }
        _photoDefaultGirl->SetActive(false);
        const GirlView* girl = _locations->Config().FindGirl(girlId);
        if (girl != nullptr && !girl->dialogAnimation.empty()) {
            SkeletonAsset::Find(girl->dialogAnimation);
        }
    }

    /// The coins and energy that the photo paid as it was bought.
    Task<> ShowRewardAnimation() {
        // `UnlockPhoto` has already raised the count, so the reward of the photo just bought is
        // one entry back. A purchase made with two owned leaves the count at 3, and entry 2 is the
        // reward that the tiles were offering.
        const RewardItem* reward = _hackAttack->GetPhotoReward(_unlockedPhotoCount - 1);
        if (reward == nullptr) {
            co_return;
        }
        _lastUnlockedPhoto = -1;
        const std::vector<RewardCalendarConfig::Reward> shown{
            {Meta::RewardType::Dollars, 0, reward->moneyAmount, "MoneyItem"},
            {Meta::RewardType::Energy, 0, reward->energyAmount, "EnergyItem"}};
        // The opened window gets an action holding a copy of this completion, and the coroutine
        // resumes when that action runs. Until then `_previewing` stays true, so the tiles ignore
        // clicks behind the animation.
        const Completion<> closed;
        Windows().Open(WindowsList::CalendarChestAnimationWindow,
                       {shown, Action([closed] { closed.Complete(); }), false, std::string(PhotoBonusTitle)});
        co_await closed;
    }

    // The last step of each closing, with or without a purchase. It puts the default figure back
    // and releases `_previewing`; a path that skipped it would leave the tiles dead.
    void OnPhotoPreviewClosed() {
        photoPreviewButton->SetActive(false);
        photoPreviewButton->SetInteractable(true);
        _photoGirlBubble->SetActive(false);
        _photoDefaultGirl->SetActive(true);
        _photoGirl->SetActive(false);
        _previewing = false;
    }

    // The popup is scaled to zero before it is switched on, so it doesn't flash at full size
    // before the pop. The button and its image stop taking input until `OnChestInfoPopupBack`
    // restores both, so the two methods have to change together.
    void OnChestInfoButtonClicked() const {
        chestInfoPopup->SetScale(0.0F);
        chestInfoPopup->SetActive(true);
        PopScale(*chestInfoPopup, PopPeak, 0.1s, 0.2s);
        chestInfoButton->SetInteractable(false);
        chestInfoButtonImage->GetNode().SetCatchesHits(false);
    }

    void OnChestInfoPopupBack() const {
        chestInfoPopup->SetActive(false);
        chestInfoButton->SetInteractable(true);
        chestInfoButtonImage->GetNode().SetCatchesHits(true);
    }

    // The amounts are passed as finished text. Where the chest window isn't shipped, nothing
    // opens.
    void OnChestPurchased(const HackAttackChestOpenedSignal& chest) const {
        if (IsWindowShipped(ChestWindow)) {
            Windows().Open(ChestWindow,
                           {FormatInFull(chest.money), FormatInFull(chest.energy), FormatInFull(chest.bitcoins)});
        }
    }

    /// Offline, the window goes, unless a purchase is under way: the store's answer is paid whatever becomes of it.
    void OnUpdate() override {
        if (_closed || Device::Current().isOnline || IsClosing()) {
            return;
        }
        // Asked again on each offline frame, so the window stays while a purchase runs and closes
        // on the first update after it ends, if the device is still offline.
        for (const InAppPurchaseButton* seller : GetNode().GetComponentsInChildren<InAppPurchaseButton>(true)) {
            if (seller->IsPurchasing()) {
                return;
            }
        }
        _closed = true;
        Close();
    }

    std::vector<Ref<HackAttackPhotoView>> photoViews;
    std::vector<Ref<Node>> itemsToHideOnPhotoPreview;
    Ref<Image> photoPreview;
    Ref<Button> photoPreviewButton;
    Ref<Node> photoPreviewFx;
    SpriteAtlas avatarAtlas;
    SpriteAtlas photoAtlas;
    Ref<HackAttackPanelView> panelView;
    // Used at both ends: the pop starts from this scale, and closing shrinks back to it before the
    // photo is set to zero.
    float photoPreviewStartScale = 0.45F;
    Seconds photoPreviewScaleDuration{0.2};
    Ref<Node> _photoDefaultGirl;
    Ref<Node> _photoGirl;
    Ref<Node> _photoGirlBubble;
    Ref<Button> chestInfoButton;
    Ref<Image> chestInfoButtonImage;
    Ref<Node> chestInfoPopup;
    Ref<Button> chestInfoPopupBack;
    Ref<InAppPurchaseButton> chestIapButton;

    GameManagerReference<HackAttackManager> _hackAttack;
    GameManagerReference<PhotoProgress> _photos;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<TavelWallet> _wallet;
    // One entry per tile, by slot; a tile without a known photo holds a default one.
    std::vector<HackAttackConfig::Photo> _currentPhotos;
    // Owned photos among the tiles shown, and the index of the current price and reward.
    int _unlockedPhotoCount = 0;
    int _currentPhotoPrice = 0;
    /// None past the end of the rewards.
    const RewardItem* _currentPhotoReward = nullptr;
    int _lastUnlockedPhoto = -1;
    bool _previewing = false;
    bool _closed = false;
};

HOLLYFEN_COMPONENT(HackAttackWindow);

}  // namespace hollyfen
