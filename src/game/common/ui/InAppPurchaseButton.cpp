/*
 * Ties a button to the store, either to buy one product or to restore earlier purchases, as
 * `buttonType` says. A purchase button is a seller while it is active, and refreshes its labels
 * each time it becomes so. A press goes through `Purchase`, which marks the purchase as running
 * until one of the two outcome events clears the mark. The press itself is hooked up in
 * `OnStarted`, so the type has to be set by then.
 */
#include "game/common/ui/InAppPurchaseButton.h"

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

void Show(const OptionalRef<Label>& label, const std::string& text) {
    // Templates carry different sets of labels, so a missing one is passed over.
    if (label) {
        label->SetText(text);
    }
}

void Restore() {
    const DevicePlatform platform = Device::Current().platform;
    // Restoring is refused on desktop with a warning, and the store is not asked.
    if (platform == DevicePlatform::Desktop) {
        Log::Warning("{} is not a supported platform for the restore button", EnumName(platform));
        return;
    }
    Store::Current().RestoreTransactions();
}

}  // namespace

HOLLYFEN_COMPONENT(InAppPurchaseButton);

void InAppPurchaseButton::Describe(Fields& fields) {
    fields("productId", productId);
    fields("buttonType", buttonType);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("priceText", priceText);
    fields("tmpPriceText", tmpPriceText);
}

void InAppPurchaseButton::Init(std::string product) {
    productId = std::move(product);
    UpdateText();
}

Button& InAppPurchaseButton::GetButton() const {
    return GetNode().Require<Button>();
}

/// Also for a button that has never been shown, whose purchase the game started.
void InAppPurchaseButton::OnCreated() {
    onPurchaseComplete.Add(*this, [this] { _purchasing = false; });
    onPurchaseFailed.Add(*this, [this] { _purchasing = false; });
}

void InAppPurchaseButton::OnActivated() {
    if (buttonType == ButtonType::Purchase) {
        Store::Current().AddSeller(*this);
        // The labels are filled again at each activation, since the store may have learnt of the
        // product while the button was hidden.
        UpdateText();
    }
}

void InAppPurchaseButton::OnDeactivated() {
    Store::Current().RemoveSeller(*this);
}

void InAppPurchaseButton::OnStarted() {
    if (buttonType == ButtonType::Restore) {
        GetButton().onClick.Add(*this, Restore);
        // A restore button has no product, so the checks below do not apply to it.
        return;
    }
    GetButton().onClick.Add(*this, &InAppPurchaseButton::Purchase);
    if (productId.empty()) {
        Log::Warning("[InAppPurchaseButton] The product id of {} is empty", GetNode().Path());
    } else if (Store::Current().IsInitialized() && !Store::Current().FindProduct(productId)) {
        Log::Warning("The product catalog has no product with the ID \"{}\"", productId);
    }
}

void InAppPurchaseButton::Purchase() {
    // Set before the store is called, so that an outcome reported during the call clears the flag
    // and is not overwritten afterwards.
    _purchasing = true;
    Store::Current().InitiatePurchase(*this);
}

void InAppPurchaseButton::UpdateText() const {
    if (const auto product = Store::Current().FindProduct(productId)) {
        Show(titleText, product->localizedTitle);
        Show(descriptionText, product->localizedDescription);
        SetPriceText(product->localizedPriceString);
    }
}

void InAppPurchaseButton::SetPriceText(const std::string& text) const {
    // A template may show its price in either label or in both, so the text goes to each that is
    // present.
    Show(priceText, text);
    Show(tmpPriceText, text);
}

}  // namespace hollyfen
