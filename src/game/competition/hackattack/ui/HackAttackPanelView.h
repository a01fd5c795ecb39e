/*
 * Declares the panel that ties the tab buttons, the bitcoin balance and the protection popup of
 * the hack attack window together.
 */
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class HackAttackProtectionPopup;
class Label;
struct TavelWalletUpdate;

/// The hack attack window's tabs, the balance and its protection.
class HackAttackPanelView final : public Component {
public:
    void Describe(Fields& fields) override;

    // Public, so that other code can open a tab just as a press would, with the buttons updated
    // too.
    void OnStoreClicked();
    void OnChartClicked();
    void OnBalanceClicked();

private:
    void OnCreated() override;
    void OnUpdate() override;

    void OnOnfoButtonClicked();
    void OnProtectionButtonClicked();
    void OnWalletUpdate(const TavelWalletUpdate& update);
    void SetBalance(int balance) const;
    void CheckProtection();
    // One flag for each tab; the caller sets a single one.
    void SwitchTabsAndButtons(bool photo, bool chart, bool bitcoins) const;
    void SwitchButton(Button& button, bool selected) const;

    Ref<Node> balanceProtection;
    Ref<Label> balanceText;
    Ref<Button> balanceButton;
    Ref<Button> storeButton;
    Ref<Button> chartButton;
    Sprite buttonOnSprite;
    Sprite buttonOffSprite;
    Ref<Node> photoTab;
    Ref<Node> chartTab;
    Ref<Node> bitcoinsTab;
    Ref<Button> infoButton;
    Ref<Button> protectionButton;
    Ref<HackAttackProtectionPopup> protectionPopup;

    // What the last check found, compared with the next one to notice protection starting.
    bool _protectionActive = false;
};

}  // namespace hollyfen
