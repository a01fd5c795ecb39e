/*
 * Joins a scene component with the IMainUI interface, under which other code can ask about the
 * main screen. The fields without an underscore are filled through Describe; those with one are
 * found or changed while the game runs. The menu's entry nodes and the flags are the state shared
 * between the signal handlers, so a change to one handler has to be checked against the others.
 */
#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "game/common/ui/MainScreen.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class IWindowManager;
class SecretRoomManager;
class SlotAnimation;
class UIMenuController;
class VipClubManager;
class WalletViewItem;
struct SlotMachineStateSignal;
struct TeacherBonusLevelUpSignal;
struct TutorialEventFiredSignal;
struct VipClubLevelIncreaseAnimationSignal;

/// Runs the main screen's interface: fills the side menu, locks the controls during spins, and hides its whole node
/// while a window covers the screen. An entry whose window the game does not ship stays hidden.
class MainUIController final : public Component, public IMainUI {
public:
    void Describe(Fields& fields) override;

    /// Frees or locks the main screen's controls and swipes.
    void SetControlsEnabled(bool value);
    bool IsMainUiUnInteractable() const override { return _controlsEnabled; }

    /// Restarts the game, for developers.
    void TestReload();

private:
    // The look of one menu entry, described in the scene data and turned into a live option by
    // AddEntry.
    struct MenuItem {
        void Describe(Fields& fields);

        std::string label;
        Sprite icon;
    };

    void OnCreated() override;
    void OnUpdate() override;
    void FillMenu();
    // The badge is empty by default; of the entries added, only the mail one passes its own.
    Node& AddEntry(const MenuItem& item, void (MainUIController::*onClicked)(), const Prefab& badge = {});
    void Subscribe();

    void OnPlayButtonClicked();
    void OnMapButtonClicked();
    void OnRoomsButtonClicked();
    void OnShopButtonClicked();
    void OnDailyBonusButtonClicked();
    void OnCollectionButtonClicked();
    void OnSecretRoomButtonClicked();
    void OnMailButtonClicked();
    void OnSettingsButtonClicked();

    void OnSlotMachineChangeState(const SlotMachineStateSignal& signal);
    void OnLevelUp(const TeacherBonusLevelUpSignal& signal) const;
    void OnVipLevelIncrease(const VipClubLevelIncreaseAnimationSignal& signal);
    void OnTutorialEventFired(const TutorialEventFiredSignal& signal) const;
    void OnKeyPressed(const std::string& key) const;
    void ShowCollection() const;
    void OpenSecretRoom();
    void OpenVipLevel(int level) const;
    bool IsSecretRoomOpen() const;

    Ref<UIMenuController> menuController;
    MenuItem playButton;
    MenuItem roomsButton;
    MenuItem mapButton;
    MenuItem shopButton;
    MenuItem dailyBonusButton;
    MenuItem collectionButton;
    MenuItem secretRoomButton;
    MenuItem mailButton;
    MenuItem settingsButtons;
    Prefab mailNotificationIcon;
    // This reference and the other optional ones may be unset, and need a test before each use.
    OptionalRef<Button> currencyViewButton;
    OptionalRef<WalletViewItem> currencyView;
    Ref<Node> secretRoomCornerButton;
    Ref<Button> dailyBonusSlotButton;
    OptionalRef<SlotAnimation> secretRoomOpenAnimation;

    GameManagerReference<IWindowManager> _windowsManager;
    GameManagerReference<SecretRoomManager> _secretRoomManager;
    GameManagerReference<VipClubManager> _vipClubManager;
    // The three entry nodes are set in FillMenu and dereferenced by signal handlers without a
    // test, so no handler may be subscribed before the menu is filled.
    Weak<Node> _collectionBtn;
    Weak<Node> _secretRoomBtn;
    Weak<Node> _mailBtn;
    // While true, HideMainUISignal cannot show the node and the level-up window stays closed.
    bool _isSecretRoomActive = false;
    // While true, only the tutorial's own signal changes the controls from within this class.
    bool _tutorialBlocker = false;
    // The value last given to SetControlsEnabled.
    bool _controlsEnabled = true;
};

}  // namespace hollyfen
