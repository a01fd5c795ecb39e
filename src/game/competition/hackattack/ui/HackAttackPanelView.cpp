/*
 * Switches between the photo, chart and bitcoin tabs and keeps the balance and the protection
 * badge current. The balance is read once on creation and then follows wallet signals, while
 * protection is polled every frame because it runs out with time. The tab buttons all go through
 * one method, which sets the tabs and the buttons together.
 */
#include "game/competition/hackattack/ui/HackAttackPanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/TavelWallet.h"
#include "game/competition/CompetitionWindows.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/hackattack/ui/HackAttackProtectionPopup.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

// Looked up on each call and may be null, so callers check it.
HackAttackManager* HackAttack() {
    return ManagersHolder::TryGetManager<HackAttackManager>();
}

}  // namespace

HOLLYFEN_COMPONENT(HackAttackPanelView);

void HackAttackPanelView::Describe(Fields& fields) {
    fields("balanceProtection", balanceProtection);
    fields("balanceText", balanceText);
    fields("balanceButton", balanceButton);
    fields("storeButton", storeButton);
    fields("chartButton", chartButton);
    fields("buttonOnSprite", buttonOnSprite);
    fields("buttonOffSprite", buttonOffSprite);
    fields("photoTab", photoTab);
    fields("chartTab", chartTab);
    fields("bitcoinsTab", bitcoinsTab);
    fields("infoButton", infoButton);
    fields("protectionButton", protectionButton);
    fields("protectionPopup", protectionPopup);
}

void HackAttackPanelView::OnCreated() {
    balanceButton->onClick.Add(*this, &HackAttackPanelView::OnBalanceClicked);
    storeButton->onClick.Add(*this, &HackAttackPanelView::OnStoreClicked);
    chartButton->onClick.Add(*this, &HackAttackPanelView::OnChartClicked);
    infoButton->onClick.Add(*this, &HackAttackPanelView::OnOnfoButtonClicked);
    protectionButton->onClick.Add(*this, &HackAttackPanelView::OnProtectionButtonClicked);
    // The signal reports only updates, so the starting balance has to be read here.
    SetBalance(GetManager<TavelWallet>().GetCurrency(TavelCurrencyType::BitCoins).ToInt32Clamped());
    Signals::Subscribe<TavelWalletUpdate>(*this, &HackAttackPanelView::OnWalletUpdate);
    // A protection that runs already shows only the badge; one bought while the window is open pops up once.
    _protectionActive = true;
    CheckProtection();
}

void HackAttackPanelView::OnUpdate() {
    CheckProtection();
}

void HackAttackPanelView::OnWalletUpdate(const TavelWalletUpdate& update) {
    // The wallet reports other currencies through the same signal.
    if (update.currencyType == TavelCurrencyType::BitCoins) {
        SetBalance(update.currentValue.ToInt32Clamped());
    }
}

void HackAttackPanelView::SetBalance(int balance) const {
    balanceText->SetText(std::to_string(balance));
}

void HackAttackPanelView::CheckProtection() {
    const HackAttackManager* hackAttack = HackAttack();
    const bool active = hackAttack != nullptr && hackAttack->ProtectionTimeLeft() > TimeSpan::Zero();
    balanceProtection->SetActive(active);
    // Pops up only on the change from inactive to active. The state is stored after this test on
    // every call, so a protection that runs out and is bought again pops up again.
    if (active && !_protectionActive) {
        protectionPopup->Show();
    }
    _protectionActive = active;
}

void HackAttackPanelView::OnStoreClicked() {
    // The store button leads to the photo tab.
    SwitchTabsAndButtons(true, false, false);
}

void HackAttackPanelView::OnChartClicked() {
    SwitchTabsAndButtons(false, true, false);
}

void HackAttackPanelView::OnBalanceClicked() {
    SwitchTabsAndButtons(false, false, true);
}

// Callers pass exactly one true flag, which keeps one tab visible at a time.
void HackAttackPanelView::SwitchTabsAndButtons(bool photo, bool chart, bool bitcoins) const {
    // Each tab change also has the manager check the currency, before the new tab appears.
    if (HackAttackManager* hackAttack = HackAttack()) {
        hackAttack->CheckCurrency();
    }
    photoTab->SetActive(photo);
    chartTab->SetActive(chart);
    bitcoinsTab->SetActive(bitcoins);
    SwitchButton(*storeButton, photo);
    SwitchButton(*chartButton, chart);
    // The balance button is only disabled while its tab is open; unlike the other two, it keeps
    // its sprite.
    balanceButton->SetInteractable(!bitcoins);
}

void HackAttackPanelView::SwitchButton(Button& button, bool selected) const {
    // The button of the open tab cannot be pressed again until another tab is chosen.
    button.SetInteractable(!selected);
    if (auto* image = button.GetNode().GetComponent<Image>()) {
        image->SetSprite(selected ? buttonOnSprite : buttonOffSprite);
    }
}

void HackAttackPanelView::OnOnfoButtonClicked() {
    GetManager<IWindowManager>().Open(WindowsList::HackAttackInfoWindow);
}

void HackAttackPanelView::OnProtectionButtonClicked() {
    protectionPopup->Switch();
}

}  // namespace hollyfen
