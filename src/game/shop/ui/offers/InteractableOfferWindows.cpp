#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "core/time/Clock.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/ui/ClothesChanger.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/DicePhotoRewardLayout.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/format/CurrencyFormattingExtensions.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/shop/InteractableOffersManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// The time that the running offer of that type has left, which may pass a day.
void FollowOfferTime(Label& timer, InteractableOfferType type) {
    Countdown& countdown = Countdown::On(timer);
    countdown.SetPattern(TotalHoursCountdownPattern);
    countdown.Follow(
        [type] { return GetManager<InteractableOffersManager>().GetCurrentOfferEndDate(type) - Clock::Now(); });
}

constexpr std::string_view FreeKey = "Buttons/Free";

}  // namespace

/// One amount of an item, shown for the reward type that the template gives it.
class RewardsInfoView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rewardView", rewardView);
        fields("rewardType", rewardType);
    }

    Ref<Label> rewardView;
    RewardType rewardType = RewardType::Money;
};

HOLLYFEN_COMPONENT(RewardsInfoView);

/// The amounts of an item, shortened by the thousand: 134,400 coins read "134K".
class RewardsInfoLayout final : public Component {
public:
    void Describe(Fields& fields) override { fields("rewardsInfoViews", rewardsInfoViews); }

    void Init(const std::vector<Reward>& rewards) const {
        for (const auto& view : rewardsInfoViews) {
            const auto found = std::ranges::find(rewards, view->rewardType, &Reward::type);
            if (found != rewards.end()) {
                view->rewardView->SetText(Format(BigInteger(found->amount)));
            }
        }
    }

private:
    std::vector<Ref<RewardsInfoView>> rewardsInfoViews;
};

HOLLYFEN_COMPONENT(RewardsInfoLayout);

/// An item's amounts and the button that takes it, free, or buys it in the store.
class InteractableOfferButtonLayout final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rewardsInfoLayout", rewardsInfoLayout);
        fields("buyButton", buyButton);
    }

    void Init(const std::vector<Reward>& rewards, const std::string& productId, bool isPurchased) {
        rewardsInfoLayout->Init(rewards);
        _productId = productId;
        if (auto* store = buyButton->GetNode().GetComponent<InAppPurchaseButton>()) {
            store->Init(productId);
            store->onPurchaseComplete.Add(*this, [this] { OnItemPurchased(); });
        } else {
            if (auto* label = buyButton->GetNode().GetComponentInChildren<Label>()) {
                label->SetText(Translate(FreeKey));
            }
            buyButton->onClick.Add(*this, [this] { OnItemPurchased(); });
        }
        buyButton->SetInteractable(!isPurchased);
    }

    const std::string& ProductId() const { return _productId; }

    Event<std::string> onItemPurchaseEvent;

private:
    void OnItemPurchased() {
        buyButton->SetInteractable(false);
        onItemPurchaseEvent.Raise(_productId);
    }

    Ref<RewardsInfoLayout> rewardsInfoLayout;
    Ref<Button> buyButton;
    std::string _productId;
};

HOLLYFEN_COMPONENT(InteractableOfferButtonLayout);

/// A girl of an offer, her items and her clothes, which change as her items are bought.
class InteractableGirlLayout final : public Component {
public:
    static constexpr int ButtonUpIndex = 0;
    static constexpr int ButtonBottomIndex = 1;
    static constexpr int PresetDefault = 0;
    static constexpr int PresetOnlyUp = 1;
    static constexpr int PresetOnlyBottom = 2;
    static constexpr int PresetBoth = 3;

    void Describe(Fields& fields) override {
        fields("clothesChanger", clothesChanger);
        fields("buttonLayouts", buttonLayouts);
        fields("cloud", cloud);
        fields("clothOffAudio", clothOffAudio);
    }

    void Init(const InteractableGirlConfig& girlConfig, const std::function<void(std::string)>& onPurchase) {
        _girlConfig = girlConfig;
        InitGirlsClothes();
        auto& offers = GetManager<InteractableOffersManager>();
        for (std::size_t i = 0; i < buttonLayouts.size() && i < _girlConfig.buttonsConfig.size(); ++i) {
            const ButtonConfig& button = _girlConfig.buttonsConfig[i];
            if (offers.IsItemPurchased(button.productId)) {
                continue;
            }
            buttonLayouts[i]->Init(offers.CalculateRewardMultiplier(button.productId), button.productId, false);
            buttonLayouts[i]->onItemPurchaseEvent.Add(*this, onPurchase);
        }
        UpdateButtonsView();
    }

    void UpdateButtonsView() const {
        for (std::size_t i = 0; i < buttonLayouts.size(); ++i) {
            const bool shown = !IsBought(i) && (i == ButtonUpIndex || IsBought(ButtonUpIndex));
            buttonLayouts[i]->GetNode().SetActive(shown);
        }
    }

    Task<> UpdateGirlClothes(std::string productId) {
        const bool hers = std::ranges::any_of(_girlConfig.buttonsConfig, [&productId](const ButtonConfig& button) {
            return button.productId == productId;
        });
        if (!hers) {
            co_return;
        }
        cloud->SetActive(true);
        co_await Delay(0.25s);
        AudioCommands::Play(clothOffAudio);
        InitGirlsClothes();
        co_await Delay(0.45s);
        cloud->SetActive(false);
    }

private:
    bool IsBought(std::size_t index) const {
        return index < _girlConfig.buttonsConfig.size() &&
               GetManager<InteractableOffersManager>().IsItemPurchased(_girlConfig.buttonsConfig[index].productId);
    }

    void InitGirlsClothes() const {
        const int preset = (IsBought(ButtonUpIndex) ? PresetOnlyUp : 0) + (IsBought(ButtonBottomIndex) ? 2 : 0);
        clothesChanger->SetClothesPreset(preset);
    }

    Ref<ClothesChanger> clothesChanger;
    std::vector<Ref<InteractableOfferButtonLayout>> buttonLayouts;
    Ref<Node> cloud;
    AudioClip clothOffAudio;
    InteractableGirlConfig _girlConfig;
};

HOLLYFEN_COMPONENT(InteractableGirlLayout);

/// The offer's photo, which flies into its frame once every item is bought.
class InteractablePhotoRewardLayout final : public DicePhotoRewardLayout {
public:
    /// The photo as one already owned.
    void EnablePhotoGrayIcon() const {
        photoIcon->SetActive(false);
        photoGrayIcon->SetActive(true);
    }
};

HOLLYFEN_COMPONENT(InteractablePhotoRewardLayout);

/// The window of an offer's girls and their items. An item is paid, and the offer's photo granted with the last one,
/// the moment it is recorded as bought; the clothes, the overlays and the photo's flight only show it.
class InteractableOfferWindow : public AnimatedWindow {
public:
    explicit InteractableOfferWindow(InteractableOfferType type, std::string_view logName)
        : _type(type), _logName(logName) {}

    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("girlLayouts", girlLayouts);
        fields("coinOverlay", coinOverlay);
        fields("energyOverlay", energyOverlay);
        fields("timer", timer);
        fields("photoRewardLayout", photoRewardLayout);
        fields("photoAtlas", photoAtlas);
        fields("blockUIObject", blockUIObject);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        blockUIObject->SetActive(false);
        auto& offers = GetManager<InteractableOffersManager>();
        offers.SetUpdateOffers(false);
        OnInit();
        for (std::size_t i = 0; i < girlLayouts.size(); ++i) {
            const InteractableGirlConfig* girl = offers.GetGirlConfig(_type, static_cast<int>(i));
            if (girl == nullptr) {
                Close();
                return;
            }
            girlLayouts[i]->Init(*girl, [this](std::string productId) { OnItemPurchased(std::move(productId)); });
        }
        const InteractableOffer* offer = offers.GetActiveOfferByType(_type);
        const PhotoProgress& photos = GetManager<PhotoProgress>();
        photoRewardLayout->GetNode().SetActive(offer != nullptr && !photos.IsPhotoUnlocked(offer->photoId));
        if (const auto name = offer != nullptr ? photos.PhotoSpriteName(offer->photoId) : std::nullopt) {
            photoRewardLayout->SetPhoto(photoAtlas.Find(*name));
        }
        FollowOfferTime(*timer, _type);
        CallAfter(*this, 0s, [this] { BuildOverlays(); });
    }

protected:
    virtual void OnInit() {}
    virtual void OnClosed() {}

    void OnClose() override {
        OnClosed();
        GetManager<InteractableOffersManager>().SetUpdateOffers(true);
        AnimatedWindow::OnClose();
    }

private:
    /// Builds the energy's overlay and the coins' over everything else, unless they are built already.
    void BuildOverlays() {
        if (_moneyAnimation != nullptr) {
            return;
        }
        Node& energy = energyOverlay.Instantiate(GetNode());
        energy.SetName("energyOverlay");
        _energyAnimation = &energy.Require<SlotAnimation>();
        Node& coins = coinOverlay.Instantiate(GetNode());
        coins.SetName("coinOverlay");
        _moneyAnimation = &coins.Require<SlotAnimation>();
    }

    void OnCloseRequested() override {
        if (!_handingOver) {
            AnimatedWindow::OnCloseRequested();
        }
    }

    Task<> OnItemPurchased(std::string productId) {
        _handingOver = true;
        blockUIObject->SetActive(true);
        auto& offers = GetManager<InteractableOffersManager>();
        const bool paid = Store::Current().FindProduct(productId).has_value();
        const std::vector<Reward> rewards = offers.GrantItem(productId);
        const bool complete = offers.IsAllItemsPurchased(_type);

        co_await Delay(0.5s);
        for (const auto& girl : girlLayouts) {
            co_await girl->UpdateGirlClothes(productId);
        }
        blockUIObject->SetActive(false);
        const bool played = co_await PlayRewards(rewards);
        if (paid) {
            Signals::Fire<OnInappPurchaseComplete>();
        }
        _handingOver = false;
        if (!played) {
            co_return;
        }
        for (const auto& girl : girlLayouts) {
            girl->UpdateButtonsView();
        }
        // Everything is handed over; the photo's flight only shows what was granted.
        if (complete && photoRewardLayout->GetNode().IsActive()) {
            co_await photoRewardLayout->PlayPhotoRewardAnimation();
        }
    }

    /// The overlays of coins and energy, in the item's order, all paid already. A chest or a photo has none here: the
    /// showing stops at it, and the window is left as it is until it opens again.
    Task<bool> PlayRewards(std::vector<Reward> rewards) {
        for (const Reward& reward : rewards) {
            if (reward.type != RewardType::Money && reward.type != RewardType::Energy) {
                Log::Info("[{}] Unknown currency type", _logName);
                co_return false;
            }
            BuildOverlays();
            SlotAnimation& overlay = reward.type == RewardType::Energy ? *_energyAnimation : *_moneyAnimation;
            co_await overlay.Play({.amount = reward.amount, .displayOnly = true});
        }
        co_return true;
    }

    std::vector<Ref<InteractableGirlLayout>> girlLayouts;
    /// The overlays of an item's coins and energy, which show only once an item is taken, are built a frame after the
    /// window's first, or as soon as one of them is asked for.
    Prefab coinOverlay;
    Prefab energyOverlay;
    SlotAnimation* _moneyAnimation = nullptr;
    SlotAnimation* _energyAnimation = nullptr;
    Ref<Label> timer;
    Ref<InteractablePhotoRewardLayout> photoRewardLayout;
    SpriteAtlas photoAtlas;
    Ref<Node> blockUIObject;

    InteractableOfferType _type;
    std::string_view _logName;
    /// From the tap on an item until its showing is over.
    bool _handingOver = false;
};

class LocationInteractableOfferWindow final : public InteractableOfferWindow {
public:
    LocationInteractableOfferWindow() : InteractableOfferWindow(InteractableOfferType::Location, "WitchOfferWindow") {}
};

HOLLYFEN_COMPONENT(LocationInteractableOfferWindow);

/// The secret room's offer, which hides the room's crystal counter while it is open.
class SecretRoomInteractableOfferWindow final : public InteractableOfferWindow {
public:
    static constexpr std::string_view SmartTagCrystal = "crystal_view";

    SecretRoomInteractableOfferWindow()
        : InteractableOfferWindow(InteractableOfferType::SecretRoom, "BadTeacherOfferWindow") {}

private:
    void OnInit() override { SetCrystalShown(false); }
    void OnClosed() override { SetCrystalShown(true); }

    static void SetCrystalShown(bool shown) {
        if (Node* crystal = FindTagged(SmartTagCrystal)) {
            crystal->SetActive(shown);
        }
    }
};

HOLLYFEN_COMPONENT(SecretRoomInteractableOfferWindow);

/// Shows while an offer of its type runs, with the time it has left, and opens that offer's window.
class InteractableOpenOfferButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("offerType", offerType);
        fields("timer", timer);
    }

private:
    void OnCreated() override {
        CallEveryFrame(*this, [this] {
            auto& offers = GetManager<InteractableOffersManager>();
            if (const bool active = offers.HasActiveOffer(offerType); active != _active) {
                _active = active;
                GetNode().SetActive(active);
            }
        });
        _active = GetManager<InteractableOffersManager>().HasActiveOffer(offerType);
        GetNode().SetActive(_active);
        if (timer) {
            FollowOfferTime(*timer, offerType);
        }
    }

    void OnStarted() override { GetNode().Require<Button>().onClick.Add(*this, &InteractableOpenOfferButton::OnClick); }

    void OnClick() const {
        auto& offers = GetManager<InteractableOffersManager>();
        const InteractableOffer* offer = offers.GetActiveOfferByType(offerType);
        if (offers.IsOfferTimerExpired(offerType) || offer == nullptr) {
            return;
        }
        offers.SetUpdateOffers(false);
        // Read now, so that a later offer of the chain opens in its own window.
        GetManager<IWindowManager>().Open(offer->windowKey);
    }

    InteractableOfferType offerType = InteractableOfferType::Location;
    OptionalRef<Label> timer;
    bool _active = true;
};

HOLLYFEN_COMPONENT(InteractableOpenOfferButton);

}  // namespace hollyfen
