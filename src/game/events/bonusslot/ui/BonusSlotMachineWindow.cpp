#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/common/ui/WalletViewItem.h"
#include "game/events/EventWindows.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/events/bonusslot/ui/BonusSlotBigWinAnimation.h"
#include "game/events/bonusslot/ui/BonusSlotMachine.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// The summer quest's machine with its bet, its quest, its girl and the way to the map and the paytable. The first
/// visit ever starts with a welcome and a gift of coins.
class BonusSlotMachineWindow final : public AnimatedWindow {
public:
    static constexpr std::string_view AnimationTitleKey = "SummerQuest/GoodLuck";

    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("backButton", backButton);
        fields("machine", machine);
        fields("coinOverlay", coinOverlay);
        fields("bigWinOverlay", bigWinOverlay);
        fields("puzzleButton", puzzleButton);
        fields("infoButton", infoButton);
        fields("questButton", questButton);
        fields("timerText", timerText);
        fields("wallet", wallet);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        Signals::Fire<BonusEventOpenedSignal>();
        Signals::Subscribe<QuestCompletedSignal>(*this, &BonusSlotMachineWindow::OnQuestCompleted);
        Signals::Subscribe<BonusSpinStartedSignal>(*this, &BonusSlotMachineWindow::OnBonusSpinStarted);
        Signals::Subscribe<BonusSpinCompletedSignal>(*this, &BonusSlotMachineWindow::OnBonusSpinCompleted);
        Signals::Subscribe<QuestRewardedSignal>(*this, &BonusSlotMachineWindow::OnQuestRewarded);
        infoButton->onClick.Add(*this, &BonusSlotMachineWindow::OnInfoButtonClick);
        puzzleButton->onClick.Add(*this, &BonusSlotMachineWindow::OnPuzzleButtonClick);
        puzzleButton->GetNode().SetActive(_quests->GetCurrentQuestNumber() > 0);
        machine->SetOverlaysBuilder(Guarded(*this, [this] { BuildOverlays(); }));
        CallAfter(*this, 0s, [this] { BuildOverlays(); });
        TryShowBonus();
        ShowTimeLeft();
        CallEveryFrame(*this, [this] { ShowTimeLeft(); });
    }

protected:
    void OnCloseRequested() override {
        // Back and Escape wait for the reels and the wheel; the end of the week does not.
        if (_spinsUnderWay > 0 && _summerQuest->GetTimeLeft() > TimeSpan::Zero()) {
            return;
        }
        AnimatedWindow::OnCloseRequested();
    }

private:
    void OnDestroyed() override {
        // Left before its coins were collected: the welcome gift is still the player's.
        OwedRewards::Pay(std::exchange(_starterBonus, {}));
    }

    void ShowTimeLeft() {
        const TimeSpan left = _summerQuest->GetTimeLeft();
        if (left <= TimeSpan::Zero()) {
            Close();
            return;
        }
        timerText->SetText(FormatTotalHours(left));
    }

    void TryShowBonus() {
        const auto bonus = _summerQuest->TakeStarterBonus();
        if (!bonus) {
            return;
        }
        _starterBonus = *bonus;
        const QuestsConfig& config = _quests->Config();
        Windows().Open(WindowsList::BonusSlotMachineDialog,
                       {config.girlOrientation.empty() ? 0 : config.girlOrientation.front(),
                        config.dialogs.empty() ? std::string() : config.dialogs.front(),
                        Guarded(*this, [this] { StartAnimation(); })});
    }

    /// Builds the coins' overlay and the big win's over everything else, unless they are built already.
    void BuildOverlays() {
        if (_moneyAnimation) {
            return;
        }
        Node& coins = coinOverlay.Instantiate(GetNode());
        coins.SetName("coinOverlay");
        _moneyAnimation = &coins.Require<SlotAnimation>();
        Node& bigWin = bigWinOverlay.Instantiate(GetNode());
        bigWin.SetName("bigWin");
        machine->SetBigWinAnimation(bigWin.Require<BonusSlotBigWinAnimation>());
    }

    void StartAnimation() {
        BuildOverlays();
        _moneyAnimation->StartAnimation(
            {}, Guarded(*this, [this] { OwedRewards::Pay(std::exchange(_starterBonus, {})); }),
            {.amount = SummerQuestManager::StarterBonusAmount, .titleKey = std::string(AnimationTitleKey)});
    }

    void OnInfoButtonClick() { Windows().Open(WindowsList::SummerQuestInfoWindow); }

    void OnPuzzleButtonClick() { Windows().Open(WindowsList::MapPopup, {_quests->GetQuestData().questPuzzle}); }

    void OnQuestCompleted() {
        puzzleButton->GetNode().SetActive(true);
        wallet->UpdateViewBlocker(true);
        _questUnrewarded = true;
    }

    void OnBonusSpinStarted() {
        ++_spinsUnderWay;
        SetInteractable(false);
    }

    void OnBonusSpinCompleted() {
        // After a big win the spin is reported complete only once its show has closed, when the next one may be
        // under way.
        _spinsUnderWay = std::max(_spinsUnderWay - 1, 0);
        if (_spinsUnderWay == 0) {
            SetInteractable(true);
        }
    }

    void SetInteractable(bool interactable) const {
        backButton->SetInteractable(interactable);
        puzzleButton->SetInteractable(interactable);
        // The quest panel holds the quest button from a quest's completion until the map has shown its rewards.
        questButton->SetInteractable(interactable && !_questUnrewarded);
        wallet->SetInteractible(interactable);
    }

    void OnQuestRewarded() {
        _questUnrewarded = false;
        wallet->UpdateViewBlocker(false);
    }

    Ref<Button> backButton;
    Ref<BonusSlotMachine> machine;
    /// The coins' overlay and the big win's, which show only once the welcome's coins or a big win come, are built a
    /// frame after the window's first, or as soon as one of them is asked for.
    Prefab coinOverlay;
    Prefab bigWinOverlay;
    Ref<Button> puzzleButton;
    Ref<Button> infoButton;
    Ref<Button> questButton;
    Ref<Label> timerText;
    Ref<WalletViewItem> wallet;

    int _spinsUnderWay = 0;
    bool _questUnrewarded = false;
    OwedRewards::Debt _starterBonus{};
    Weak<SlotAnimation> _moneyAnimation;
    GameManagerReference<QuestSystem> _quests;
    GameManagerReference<SummerQuestManager> _summerQuest;
};

HOLLYFEN_COMPONENT(BonusSlotMachineWindow);

}  // namespace
}  // namespace hollyfen
