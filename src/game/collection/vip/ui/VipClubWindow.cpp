/*
 * Shows the VIP levels as pages and pays out the rewards of one level per opening. Init fills the
 * header and picks the page, and a change of VIP points does both again unless a claim is running.
 * Claim fixes the level and plays a chain of animations whose callbacks pay reward by reward
 * through Pay; FlyFirstReward and Finish end the chain. OnClose pays whatever the chain has not
 * reached. _claiming, _claimedLevel and _paid tie these steps together, so a reward type is passed
 * on once, however the window ends.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/common/VipSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/CheckConnectionManager.h"
#include "platform/store/Store.h"
#include "platform/translation/LocalizedText.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

// Both fades start together, so the longer one decides when the first reward begins to shrink.
constexpr Seconds BackgroundFade = 1.2s;
constexpr Seconds WindowFade = 2s;
constexpr Seconds ShrinkTime = 0.4s;
constexpr Seconds FlyTime = 0.8s;
/// The chat button carries it, so that the level's photo can fly to where it is kept.
constexpr const char* ChatButtonTag = "chatButton";

/// One displayed bonus of a level.
struct VipClubPermanentBonusView {
    void Describe(Fields& fields) {
        fields("bonusType", bonusType);
        fields("view", view);
        fields("text", text);
    }

    VipClubPermanentBonusType bonusType = VipClubPermanentBonusType::MaxEnergy;
    Ref<Node> view;
    Ref<LocalizedText> text;
};

/// One reward of a level. The first of the window's flies to the chat button.
struct VipClubLevelRewardView {
    void Describe(Fields& fields) {
        fields("rewardType", rewardType);
        fields("view", view);
        fields("text", text);
    }

    VipClubLevelRewardType rewardType = VipClubLevelRewardType::Money;
    Ref<Node> view;
    OptionalRef<Label> text;
};

// A type without a case gives an empty key.
std::string BonusTerm(VipClubPermanentBonusType type) {
    switch (type) {
        case VipClubPermanentBonusType::MaxEnergy:
            return "Status/Vip1_3";
        case VipClubPermanentBonusType::EnergyCooldown:
            return "Status/Vip1_4";
        case VipClubPermanentBonusType::SlotRewards:
            return "Status/Vip2_2";
        case VipClubPermanentBonusType::RaidRewards:
            return "Status/Vip2_3";
    }
    return {};
}

// Drops the decimals of a whole number: 5.0 becomes 5 and equals its source, so "5" is shown,
// while 2.5 is cut to 2, differs, and goes through FormatText with its fraction.
std::string Amount(float value) {
    const auto whole = static_cast<long long>(value);
    return static_cast<float>(whole) == value ? std::to_string(whole) : FormatText("{0}", static_cast<double>(value));
}

/// The VIP club: how far the next level is, and each level's bonuses and one-time rewards, page by page. Taking a
/// level's rewards fades the window out over the main screen, the photo flying to the chat, and ends with its chests.
/// Takes whether the chat opens again on closing.
class VipClubWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("currentLevelText", currentLevelText);
        fields("sliderImage", sliderImage);
        fields("nextLevelToParent", nextLevelToParent);
        fields("sliderText", sliderText);
        fields("vipPointsLeftText", vipPointsLeftText);
        fields("vipLevelToText", vipLevelToText);
        fields("refillButton", refillButton);
        fields("vipLevelRewardsTitle", vipLevelRewardsTitle);
        fields("permanentBonusViews", permanentBonusViews);
        fields("previousPageButton", previousPageButton);
        fields("nextPageButton", nextPageButton);
        fields("content", content);
        fields("finalPageText", finalPageText);
        fields("footer", footer);
        fields("levelRewardViews", levelRewardViews);
        fields("takeButton", takeButton);
        fields("takenObject", takenObject);
        fields("rewardsPanel", rewardsPanel);
        fields("background", background);
        fields("canvasGroup", canvasGroup);
        fields("eventTrigger", eventTrigger);
        fields("flyIntermediatePos", flyIntermediatePos);
        fields("rewardText", rewardText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _shouldOpenChat = args.GetOr<bool>(0, false);
        SetupHeader();
        refillButton->onClick.Add(*this, &VipClubWindow::OpenShop);
        takeButton->onClick.Add(*this, &VipClubWindow::Claim);
        // The clamps here and below keep the page between 1 and FinalPage, even if a button is
        // pressed at either end.
        previousPageButton->onClick.Add(*this, [this] { InitializePage(std::max(1, _selectedPage - 1)); });
        nextPageButton->onClick.Add(*this, [this] { InitializePage(std::min(FinalPage(), _selectedPage + 1)); });
        ShowFirstPage();
        Signals::Subscribe<TavelWalletUpdate>(*this, [this](const TavelWalletUpdate& update) {
            // During a claim the page must stay as it is: InitializePage would switch to another
            // level's rewards and make the take button react again in the middle of the
            // animations.
            if (update.currencyType == TavelCurrencyType::VipPoints && !_claiming) {
                SetupHeader();
                ShowFirstPage();
            }
        });
        if (_tutorial->WasEventCompleted("Vip1")) {
            Signals::Fire<VipWindowOpenSignal>();
        }
    }

private:
    // One page past the last level: with 10 levels this is page 11, which shows the closing text
    // instead of rewards.
    int FinalPage() const { return _vipClubManager->LevelsTotal() + 1; }

    void SetupHeader() {
        const int level = _vipClubManager->CurrentLevel();
        currentLevelText->SetText(std::to_string(level));
        // No config for the following level means the top is reached. The bar is then full, and
        // the texts about the next level are left alone, as their parent is hidden.
        const VipClubLevelConfig* next = _vipClubManager->GetLevelConfig(level + 1);
        nextLevelToParent->SetActive(next != nullptr);
        if (next == nullptr) {
            sliderImage->SetNormalizedValue(1.0F);
            sliderText->SetText(Translate("SecretRoom/Level_Maximum"));
            return;
        }
        const int points = _wallet->GetCurrency(TavelCurrencyType::VipPoints).ToInt32Clamped();
        const int needed = next->levelPoints;
        // With 150 points of 200 the bar stands at 0.75. A level that needs nothing shows a full
        // bar, which also avoids a division by zero.
        sliderImage->SetNormalizedValue(needed > 0 ? static_cast<float>(points) / static_cast<float>(needed) : 1.0F);
        sliderText->SetText(std::to_string(points) + "/" + std::to_string(needed));
        vipPointsLeftText->SetText(std::to_string(needed - points));
        vipLevelToText->SetText("VIP" + std::to_string(level + 1));
    }

    // Opens the lowest reached level whose rewards still wait, otherwise the level after the
    // current one. At level 3 with only level 1 claimed this is page 2; with all three claimed it
    // is page 4. At the top level the fallback is the final page.
    void ShowFirstPage() {
        const int level = _vipClubManager->CurrentLevel();
        for (int page = 1; page <= _vipClubManager->LevelsTotal() && page <= level; ++page) {
            if (!_vipClubManager->IsRewardClaimed(page)) {
                InitializePage(page);
                return;
            }
        }
        InitializePage(level + 1);
    }

    void InitializePage(int level) {
        _selectedPage = level;
        const int current = _vipClubManager->CurrentLevel();
        vipLevelRewardsTitle->SetKey("Status/StatusBenefits", level);
        // A page is in one of three states: reached and unclaimed shows the button, reached and
        // claimed shows the taken mark, and a level not reached yet shows neither.
        const bool canTake = !_vipClubManager->IsRewardClaimed(level) && level <= current;
        takeButton->SetActive(canTake);
        takeButton->SetInteractable(true);
        takenObject->SetActive(!canTake && level <= current);
        // Without a config the views keep the previous page's contents, so the final page relies
        // on hiding the content below.
        if (const VipClubLevelConfig* config = _vipClubManager->GetLevelConfig(level)) {
            ShowBonuses(*config);
            ShowRewards(*config);
        }
        const bool finalPage = level >= FinalPage();
        footer->SetActive(!finalPage);
        content->SetActive(!finalPage);
        finalPageText->SetActive(finalPage);
        // Past the last level there is no level to name: its page only says so.
        vipLevelRewardsTitle->GetNode().SetActive(!finalPage);
        nextPageButton->SetActive(level < FinalPage());
        previousPageButton->SetActive(level > 1);
    }

    // The views are fixed per type and the config decides which of them show. The first bonus of a
    // matching type wins, and a view without one is hidden.
    void ShowBonuses(const VipClubLevelConfig& config) {
        for (VipClubPermanentBonusView& bonusView : permanentBonusViews) {
            const VipClubLevelPermanentBonus* bonus = nullptr;
            for (const VipClubLevelPermanentBonus& candidate : config.permanentBonuses) {
                if (candidate.bonusType == bonusView.bonusType) {
                    bonus = &candidate;
                    break;
                }
            }
            // A bonus of nothing is none: "+0%" promises the player nothing.
            if (bonus != nullptr && std::abs(bonus->bonusAmount) < 0.0005F) {
                bonus = nullptr;
            }
            bonusView.view->SetActive(bonus != nullptr);
            if (bonus != nullptr) {
                bonusView.text->SetKey(BonusTerm(bonusView.bonusType), Amount(bonus->bonusAmount));
            }
        }
    }

    void ShowRewards(const VipClubLevelConfig& config) {
        for (VipClubLevelRewardView& rewardView : levelRewardViews) {
            const VipClubLevelReward* reward = nullptr;
            for (const VipClubLevelReward& candidate : config.levelRewards) {
                if (candidate.rewardType == rewardView.rewardType) {
                    reward = &candidate;
                    break;
                }
            }
            // Chests stay out of sight until some card set is unlocked. This concerns the view
            // only: PayRest still passes the chest type to the manager.
            const bool lockedChest =
                rewardView.rewardType == VipClubLevelRewardType::Chest && !_cardCollectionManager->AnySetUnlocked();
            rewardView.view->SetActive(reward != nullptr && !lockedChest);
            // The label is optional, so a reward can be shown without an amount.
            if (reward != nullptr && rewardView.text) {
                rewardView.text->SetText(FormatGain(reward->rewardAmount));
            }
        }
    }

    void OpenShop() {
        // The connection is checked first, and the store is asked only if that succeeds.
        if (_connectionManager->CheckConnection(true) && Store::Current().IsInitialized()) {
            Windows().Open(WindowsList::InappShopWindow);
        }
    }

    /// Pays the level shown at the press, whatever the page shows later. Every type is paid once, also when the window
    /// is closed before its flight is over.
    void Claim() {
        // One window claims at most once: _claiming is never reset, so a second press ends here,
        // as does a press while the window is closing.
        if (_claiming || IsClosing()) {
            return;
        }
        takeButton->SetInteractable(false);
        _claiming = true;
        _claimedLevel = _selectedPage;
        _vipClubManager->AllRewardsClaimed(_claimedLevel);
        Signals::Fire(SwitchUIContainerSignal{ContainerType::Location});
        // The panel moves directly under the window's node without changing its place on screen,
        // so that it does not fade along with a node it hung under before. The rewards still have
        // to shrink and fly after the fades.
        rewardsPanel->SetParentKeepingWorldPosition(GetNode());
        eventTrigger->SetEnabled(false);

        Sequence sequence(*this);
        sequence.Append(Tween::Fade(*background, 0.0F, BackgroundFade))
            .Join(Tween::Fade(*canvasGroup, 0.0F, WindowFade))
            .AppendCallback([] { Signals::Fire(HideMainUISignal{false}); });
        // Runs from the last view down to index 1 and leaves index 0 for the flight. With 4 views
        // the body sees 3, 2 and 1. With none the test 0 > 1 fails at once, so the wrapped index
        // is never used.
        for (std::size_t index = levelRewardViews.size(); index-- > 1;) {
            const VipClubLevelRewardView& rewardView = levelRewardViews[index];
            sequence.Append(Tween::Scale(*rewardView.view, 0.0F, ShrinkTime));
            // A chest only shrinks here; its payment waits for PayRest, after the other types.
            if (rewardView.rewardType != VipClubLevelRewardType::Chest) {
                // The type is copied into the callback, which runs long after the loop's reference
                // is gone.
                sequence.AppendCallback([this, type = rewardView.rewardType] { Pay(type); });
            }
        }
        sequence.AppendCallback([this] { FlyFirstReward(); });
    }

    // Last step of the claim. Each way out reaches Finish, so a missing chat button or an empty
    // list costs the player the flight but not the rewards.
    void FlyFirstReward() {
        if (levelRewardViews.empty()) {
            Finish();
            return;
        }
        const VipClubLevelRewardView& first = levelRewardViews.front();
        const FlightToCounter flight{.duration = FlyTime, .targetTag = ChatButtonTag};
        Node* chatButton = FlightTarget(flight);
        if (chatButton == nullptr) {
            Pay(first.rewardType);
            Finish();
            return;
        }
        Sequence(*this)
            .Append(FlyAlong(*first.view, chatButton->WorldPosition(), flight, &*flyIntermediatePos))
            .AppendCallback([this] {
                // Looked up again, because the local reference of the enclosing method no longer
                // exists when the flight lands.
                const VipClubLevelRewardView& view = levelRewardViews.front();
                Pay(view.rewardType);
                view.view->SetActive(false);
            })
            .Append(Tween::Scale(*rewardText, 0.0F, ShrinkTime))
            .AppendCallback([this] { Finish(); });
    }

    void Finish() {
        Close();
        // OnClose makes the same call. Whichever runs first pays, and the flags in _paid turn the
        // other into nothing.
        PayRest();
    }

    void Pay(VipClubLevelRewardType type) {
        if (!_paid[static_cast<std::size_t>(type)]) {
            // Marked before the manager is called, so that a payment which leads back here, for
            // instance by closing the window, cannot pay the same type twice.
            _paid[static_cast<std::size_t>(type)] = true;
            _vipClubManager->ClaimLevelReward(_claimedLevel, type);
        }
    }

    /// What a claim has not paid yet, the chests last, as they show windows of their own.
    void PayRest() {
        // Closing without a claim pays nothing, as no level has been chosen then.
        if (!_claiming) {
            return;
        }
        for (const VipClubLevelRewardView& rewardView : levelRewardViews) {
            if (rewardView.rewardType != VipClubLevelRewardType::Chest) {
                Pay(rewardView.rewardType);
            }
        }
        // Asked for even if no view stands for a chest.
        Pay(VipClubLevelRewardType::Chest);
    }

    void OnClose() override {
        // Comes before the chat opens, so a claim cut short is settled first.
        PayRest();
        if (_shouldOpenChat) {
            Windows().Open(WindowsList::ChatWindow);
        }
        AnimatedWindow::OnClose();
    }

    Ref<Label> currentLevelText;
    Ref<Slider> sliderImage;
    Ref<Node> nextLevelToParent;
    Ref<Label> sliderText;
    Ref<Label> vipPointsLeftText;
    Ref<Label> vipLevelToText;
    Ref<Button> refillButton;
    Ref<LocalizedText> vipLevelRewardsTitle;
    std::vector<VipClubPermanentBonusView> permanentBonusViews;
    Ref<Button> previousPageButton;
    Ref<Button> nextPageButton;
    Ref<Node> content;
    Ref<Node> finalPageText;
    Ref<Node> footer;
    std::vector<VipClubLevelRewardView> levelRewardViews;
    Ref<Button> takeButton;
    Ref<Node> takenObject;
    Ref<Node> rewardsPanel;
    Ref<Node> background;
    Ref<Node> canvasGroup;
    Ref<Component> eventTrigger;
    Ref<Node> flyIntermediatePos;
    Ref<Node> rewardText;

    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<VipClubManager> _vipClubManager;
    GameManagerReference<CheckConnectionManager> _connectionManager;
    GameManagerReference<CardCollectionManager> _cardCollectionManager;
    GameManagerReference<TutorialProgress> _tutorial;
    // The page on display, which may move on while _claimedLevel stays.
    int _selectedPage = 1;
    bool _shouldOpenChat = false;
    bool _claiming = false;
    int _claimedLevel = 0;
    // One flag per reward type, indexed by the enum's value, so the values must stay within 0 to
    // 3. A new type beyond that needs a larger array.
    std::array<bool, 4> _paid{};
};

}  // namespace

HOLLYFEN_COMPONENT(VipClubWindow);

}  // namespace hollyfen
