/*
 * Fills the view of one exchange offer and passes clicks on. Init gets the offer and two separate
 * verdicts, open and affordable, and turns them into the look and behaviour of the widgets. It
 * also stores the two reward range texts, which OnInfoClick later hands to the info window, so
 * Init has to run before the info button has anything to show.
 */
#include "game/collection/ui/exchange/DuplicateExchangeItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/ui/ColoredChest.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr float UnaffordableAlpha = 0.5F;

}  // namespace

HOLLYFEN_COMPONENT(DuplicateExchangeItem);

void DuplicateExchangeItem::Describe(Fields& fields) {
    fields("moneyReward", moneyReward);
    fields("energyReward", energyReward);
    fields("unlocksAt", unlocksAt);
    fields("price", price);
    fields("unlocksLocalization", unlocksLocalization);
    fields("rewardCanvas", rewardCanvas);
    fields("mainButton", mainButton);
    fields("greyscale", greyscale);
    fields("infoButton", infoButton);
    fields("lockedRoot", lockedRoot);
    fields("unlockedRoot", unlockedRoot);
    fields("chest", chest);
    fields.Method("OnInfoClick", *this, &DuplicateExchangeItem::OnInfoClick);
}

void DuplicateExchangeItem::Init(const DuplicateExchangeConfig::DuplicateItem& item, bool isActive,
                                 bool isEnoughCurrency, Action onClick) {
    // Affordability alone decides whether the button reacts; isActive only switches between the
    // locked and unlocked views. Nothing here restores full alpha or colour, so Init expects an
    // item that has not been dimmed before.
    mainButton->SetInteractable(isEnoughCurrency);
    if (isEnoughCurrency) {
        mainButton->onClick.Add(*this, std::move(onClick));
    } else {
        rewardCanvas->SetAlpha(UnaffordableAlpha);
        greyscale->SetGrey(true);
    }
    chest->SetColor(item.chestId);
    lockedRoot->SetActive(!isActive);
    unlockedRoot->SetActive(isActive);
    result = {DuplicateCoinRange(item), DuplicateEnergyRange(item)};
    moneyReward->SetText(result[0]);
    energyReward->SetText(result[1]);
    unlocksAt->SetKey(unlocksLocalization, item.minRoom);
    price->SetText("<sprite=0>" + std::to_string(item.price));
    infoButton->onClick.Add(*this, &DuplicateExchangeItem::OnInfoClick);
}

void DuplicateExchangeItem::OnInfoClick() const {
    // DuplicateInfoWindow looks for the position at index 0 and the texts at index 1, so this
    // order must match its Init.
    _windowsManager->Open(WindowsList::DuplicateInfoWindow, {infoButton->GetNode().WorldPosition(), result});
}

}  // namespace hollyfen
