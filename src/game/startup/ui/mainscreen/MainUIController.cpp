/*
 * Builds the side menu once, then spends its life answering clicks and signals. A click either
 * opens a window through the window manager or fires a signal that switches the container or
 * enters the secret room. Signals from the slot machine, the tutorial and other features come back
 * in through Subscribe, where they lock the controls, hide the node or reveal menu entries. Two
 * flags, one for the tutorial's lock and one for the secret room, decide which of those signals
 * are obeyed.
 */
#include "game/startup/ui/mainscreen/MainUIController.h"

#include <algorithm>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/collection/mail/MessageManager.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/MailSignals.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/common/ui/WalletViewItem.h"
#include "game/framework/DataStorage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/server/CheckConnectionManager.h"
#include "game/shop/WeeklyOffer.h"
#include "game/startup/Restart.h"
#include "game/startup/StartupWindows.h"
#include "game/startup/ui/mainscreen/MenuOptionView.h"
#include "game/startup/ui/mainscreen/UIMenuController.h"
#include "game/tutorial/TutorialEvent.h"
#include "platform/Device.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

void ReportClick(std::string buttonName) {
    Signals::Fire(MenuButtonClickSignal{std::move(buttonName)});
}

// Both conditions must hold. A collection that the player has unlocked still stays hidden in a
// game that does not ship CollectionWindow, because wanted is true but the second test is false.
void ShowEntry(Node& entry, std::string_view windowKey, bool wanted) {
    entry.SetActive(wanted && IsWindowShipped(windowKey));
}

}  // namespace

HOLLYFEN_COMPONENT(MainUIController);

void MainUIController::MenuItem::Describe(Fields& fields) {
    fields("label", label);
    fields("icon", icon);
}

void MainUIController::Describe(Fields& fields) {
    fields("menuController", menuController);
    fields("playButton", playButton);
    fields("roomsButton", roomsButton);
    fields("mapButton", mapButton);
    fields("shopButton", shopButton);
    fields("dailyBonusButton", dailyBonusButton);
    fields("collectionButton", collectionButton);
    fields("secretRoomButton", secretRoomButton);
    fields("mailButton", mailButton);
    fields("settingsButtons", settingsButtons);
    fields("mailNotificationIcon", mailNotificationIcon);
    fields("currencyViewButton", currencyViewButton);
    fields("currencyView", currencyView);
    fields("secretRoomCornerButton", secretRoomCornerButton);
    fields("dailyBonusSlotButton", dailyBonusSlotButton);
    fields("secretRoomOpenAnimation", secretRoomOpenAnimation);
    fields.Method("OnSecretRoomButtonClicked", *this, &MainUIController::OnSecretRoomButtonClicked);
    fields.Method("TestReload", *this, &MainUIController::TestReload);
}

// Sets every control to the same value and keeps no count of locks, so the last call wins: after
// two calls with false, a single call with true frees everything. Callers that must respect the
// tutorial's lock test _tutorialBlocker themselves, since this method does not look at it.
void MainUIController::SetControlsEnabled(bool value) {
    _controlsEnabled = value;
    if (currencyViewButton) {
        currencyViewButton->SetInteractable(value);
    }
    menuController->SetInteractable(value);
    // The signal asks for a block, so the value is turned round: disabling the controls sends
    // true.
    Signals::Fire(BlockUIContainerSwitcherSignal{!value});
    dailyBonusSlotButton->SetInteractable(value);
}

void MainUIController::TestReload() {
    RestartGame();
}

void MainUIController::OnCreated() {
    // The menu comes before the subscriptions, because the signal handlers dereference the entry
    // nodes that FillMenu stores.
    FillMenu();
    Subscribe();
    if (currencyViewButton) {
        // The currency view is a second way into the shop. It shares the menu entry's handler, so
        // its clicks are reported as "shopButton" too.
        currencyViewButton->onClick.Add(*this, &MainUIController::OnShopButtonClicked);
        ShowEntry(currencyViewButton->GetNode(), WindowsList::InappShopWindow, true);
    }
    // Registered last, so that whoever finds this manager meets a menu that is already filled.
    ManagersHolder::AddManager(*this);
}

void MainUIController::OnUpdate() {
    // Polled on each update, so the corner button appears as soon as the room is available,
    // whatever made it so. Once the button is active the first test fails and the room is no
    // longer asked about.
    if (!secretRoomCornerButton->IsActive() && IsSecretRoomOpen()) {
        secretRoomCornerButton->SetActive(true);
    }
}

void MainUIController::FillMenu() {
    // Either manager may be absent, so both references are tested before use below, and a missing
    // one leaves its entry hidden.
    const GameManagerReference<CollectionProgress> collection;
    const GameManagerReference<MessageManager> mail;

    AddEntry(playButton, &MainUIController::OnPlayButtonClicked);
    AddEntry(mapButton, &MainUIController::OnMapButtonClicked);
    AddEntry(roomsButton, &MainUIController::OnRoomsButtonClicked);
    ShowEntry(AddEntry(shopButton, &MainUIController::OnShopButtonClicked), WindowsList::InappShopWindow, true);
    AddEntry(dailyBonusButton, &MainUIController::OnDailyBonusButtonClicked);
    // These three nodes are kept because their entries are shown or hidden after the menu is
    // built; the other entries are left as they are set here.
    _collectionBtn = AddEntry(collectionButton, &MainUIController::OnCollectionButtonClicked);
    _secretRoomBtn = AddEntry(secretRoomButton, &MainUIController::OnSecretRoomButtonClicked);
    _mailBtn = AddEntry(mailButton, &MainUIController::OnMailButtonClicked, mailNotificationIcon);
    AddEntry(settingsButtons, &MainUIController::OnSettingsButtonClicked);

    // These states are taken once, from the progress at this moment. Later changes reach the
    // entries through the signals in Subscribe.
    ShowEntry(*_collectionBtn, WindowsList::CollectionWindow, collection && collection->CanShowCollection());
    // No ShowEntry here, since IsSecretRoomOpen already tests whether the window is shipped.
    _secretRoomBtn->SetActive(IsSecretRoomOpen());
    ShowEntry(*_mailBtn, WindowsList::MailWindow, mail && !mail->Messages().empty());
}

// Turns a pointer to a member function into a click action on this controller, and returns the new
// option's node so that the caller can show, hide or keep it.
Node& MainUIController::AddEntry(const MenuItem& item, void (MainUIController::*onClicked)(), const Prefab& badge) {
    const auto click = Guarded(*this, [this, onClicked] { (this->*onClicked)(); });
    return menuController->AddOption(item.label, item.icon, click, badge).GetNode();
}

void MainUIController::Subscribe() {
    Signals::Subscribe<SlotMachineStateSignal>(*this, &MainUIController::OnSlotMachineChangeState);
    // While the tutorial holds its lock this signal is dropped, not stored, so a change sent in
    // that time has no effect later.
    Signals::Subscribe<BlockMainUISignal>(*this, [this](const BlockMainUISignal& signal) {
        if (!_tutorialBlocker) {
            SetControlsEnabled(!signal.value);
        }
    });
    // A request to show the screen is refused while the secret room is active: with value false
    // and _isSecretRoomActive true, the node is still set inactive.
    Signals::Subscribe<HideMainUISignal>(
        *this, [this](const HideMainUISignal& signal) { SetActive(!signal.value && !_isSecretRoomActive); });
    Signals::Subscribe<CollectionUnlockedSignal>(*this, &MainUIController::ShowCollection);
    Signals::Subscribe<ApplyPartyOfThreeReward>(*this, &MainUIController::ShowCollection);
    Signals::Subscribe<PackOpenedSignal>(*this, &MainUIController::ShowCollection);
    Signals::Subscribe<SecretRoomUnlockedSignal>(
        *this, [this] { ShowEntry(*_secretRoomBtn, WindowsList::SecretRoomWindow, true); });
    // This and the next handler only record the state. The node itself changes with the next
    // HideMainUISignal.
    Signals::Subscribe<ShowSecretRoomSignal>(*this, [this] { _isSecretRoomActive = true; });
    Signals::Subscribe<HideSecretRoomSignal>(*this, [this] { _isSecretRoomActive = false; });
    Signals::Subscribe<TeacherBonusLevelUpSignal>(*this, &MainUIController::OnLevelUp);
    Signals::Subscribe<VipClubLevelIncreaseAnimationSignal>(*this, &MainUIController::OnVipLevelIncrease);
    Signals::Subscribe<TutorialEventFiredSignal>(*this, &MainUIController::OnTutorialEventFired);
    Signals::Subscribe<BlockUpdateCurrencyViewSignal>(*this, [this](const BlockUpdateCurrencyViewSignal& signal) {
        if (currencyView) {
            currencyView->UpdateViewBlocker(signal.value);
        }
    });
    Signals::Subscribe<HideMailSignal>(
        *this, [this](const HideMailSignal& signal) { ShowEntry(*_mailBtn, WindowsList::MailWindow, !signal.value); });
    // The tutorial's signal is applied unconditionally, and its flag then makes the slot machine
    // and BlockMainUISignal handlers stand back until the tutorial sends false.
    Signals::Subscribe<TutorialUIBlockerSignal>(*this, [this](const TutorialUIBlockerSignal& signal) {
        SetControlsEnabled(!signal.value);
        _tutorialBlocker = signal.value;
    });
    Input::Current().onKeyPressed.Add(*this, &MainUIController::OnKeyPressed);
}

void MainUIController::OnPlayButtonClicked() {
    Log::Info("[OnPlayButtonClicked]");
    Signals::Fire(SwitchUIContainerSignal{ContainerType::SlotMachine});
    ReportClick("playButton");
}

void MainUIController::OnMapButtonClicked() {
    Log::Info("[OnMapButtonClicked]");
    _windowsManager->Open(WindowsList::LocationsSelectionWindow);
    ReportClick("roomsButton");
}

void MainUIController::OnRoomsButtonClicked() {
    Log::Info("[OnRoomsButtonClicked]");
    Signals::Fire(SwitchUIContainerSignal{ContainerType::Location});
}

void MainUIController::OnShopButtonClicked() {
    Log::Info("[OnShopButtonClicked]");
    // The store is asked only when the connection check passes. The click is reported below in
    // either case, so a report does not mean that the shop opened.
    if (GetManager<CheckConnectionManager>().CheckConnection(true) && Store::Current().IsInitialized()) {
        _windowsManager->Open(WindowsList::InappShopWindow);
    }
    ReportClick("shopButton");
}

void MainUIController::OnDailyBonusButtonClicked() {
    Log::Info("[OnDailyBonusButtonClicked]");
    Signals::Fire(SwitchUIContainerSignal{ContainerType::DailyBonus});
    ReportClick("dailyBonusButton");
}

void MainUIController::OnCollectionButtonClicked() {
    Log::Info("[OnCollectionButtonClicked]");
    _windowsManager->Open(WindowsList::CollectionWindow);
    ReportClick("collectionsButton");
}

void MainUIController::OnSecretRoomButtonClicked() {
    Log::Info("[OnSecretRoomButtonClicked]");
    if (IsSecretRoomOpen() || SecretRoomRules::IsVisitOwed(GetManager<DataStorage>())) {
        // A visit paid for in a run that ended before the room opened leads straight in.
        Signals::Fire<ShowSecretRoomSignal>();
    } else {
        // The window receives the way in as its first argument, so the room opens when the window
        // runs that action, not on this click.
        _windowsManager->Open(WindowsList::SecretRoomWindow, {Guarded(*this, [this] { OpenSecretRoom(); })});
    }
    ReportClick("secretRoomButton");
}

void MainUIController::OnMailButtonClicked() {
    _windowsManager->Open(WindowsList::MailWindow);
    ReportClick("mailButton");
}

void MainUIController::OnSettingsButtonClicked() {
    Log::Info("[OnSettingsButtonClicked]");
    _windowsManager->Open(WindowsList::SettingsWindow);
    ReportClick("settingsButton");
}

void MainUIController::OnSlotMachineChangeState(const SlotMachineStateSignal& signal) {
    // Stopping is left out, so the controls keep the state they had before it. Idle frees them and
    // any other state locks them, unless the tutorial holds its lock, in which case nothing
    // changes.
    if (!_tutorialBlocker && signal.currentState != SlotMachineState::Stopping) {
        SetControlsEnabled(signal.currentState == SlotMachineState::Idle);
    }
}

void MainUIController::OnLevelUp(const TeacherBonusLevelUpSignal& signal) const {
    // A level gained inside the secret room opens no window, and nothing here keeps it to be shown
    // afterwards.
    if (!_isSecretRoomActive && IsWindowShipped(WindowsList::TeacherNewLevelWindow)) {
        _windowsManager->Open(WindowsList::TeacherNewLevelWindow, {signal.args});
    }
}

void MainUIController::OnVipLevelIncrease(const VipClubLevelIncreaseAnimationSignal& signal) {
    if (_vipClubManager->TutorialComplete()) {
        // The window is opened by a delayed call, even though the delay is zero. The level is
        // copied into the action because the signal is only a reference and may be gone when the
        // action runs.
        CallAfter(*this, 0s, [this, level = signal.level] { OpenVipLevel(level); });
    }
}

void MainUIController::OnTutorialEventFired(const TutorialEventFiredSignal& signal) const {
    const TutorialOptions& options = signal.tutorialEvent.Options();
    // One event may carry both options. Closing comes first, since in the reverse order the level
    // window opened below would be closed again at once.
    if (options.Has<CloseAllWindows>()) {
        Signals::Fire(HideMainUISignal{false});
        _windowsManager->CloseAllWindows();
    }
    if (options.Has<OpenLevelWindow>()) {
        OpenVipLevel(_vipClubManager->CurrentLevel());
    }
}

void MainUIController::OnKeyPressed(const std::string& key) const {
    // A shortcut for debug builds, which also does nothing while this component is inactive or
    // disabled.
    if (key != "A" || !Device::Current().isDebugBuild || !IsActiveAndEnabled()) {
        return;
    }
    // Without this test, typing a capital A into a focused input field would open the window.
    const bool typing =
        std::ranges::any_of(Stage::Current().Root().GetComponentsInChildren<InputField>(), &InputField::IsFocused);
    if (!typing && IsWindowShipped(WindowsList::TrueFalseChestWindow)) {
        _windowsManager->Open(WindowsList::TrueFalseChestWindow);
    }
}

void MainUIController::ShowCollection() const {
    ShowEntry(*_collectionBtn, WindowsList::CollectionWindow, true);
}

void MainUIController::OpenSecretRoom() {
    // With an animation present, entering is handed to it as a callback, and the animation decides
    // when it runs. Without one, the signal is fired at once.
    const auto enter = [] { Signals::Fire<ShowSecretRoomSignal>(); };
    if (secretRoomOpenAnimation) {
        secretRoomOpenAnimation->StartAnimation(enter, nullptr, {});
    } else {
        enter();
    }
}

// Shared by a rise in level and by the tutorial, which passes the current level. If the window is
// not shipped, the call does nothing.
void MainUIController::OpenVipLevel(int level) const {
    if (IsWindowShipped(WindowsList::VipNewLevelWindow)) {
        _windowsManager->Open(WindowsList::VipNewLevelWindow, {level});
    }
}

bool MainUIController::IsSecretRoomOpen() const {
    // The order matters: the manager is dereferenced only when the window is shipped, so a game
    // without the room does not need one.
    return IsWindowShipped(WindowsList::SecretRoomWindow) && _secretRoomManager->RoomAvailable();
}

}  // namespace hollyfen
