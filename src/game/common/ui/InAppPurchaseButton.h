#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/store/Store.h"

namespace hollyfen {

class Button;
class Label;

/// Makes the button on its node buy a store product, and shows that product's price. A purchase that it started
/// reaches `onPurchaseComplete` or `onPurchaseFailed` even if the button has been hidden since.
class InAppPurchaseButton final : public Component, public ProductSeller {
public:
    enum class ButtonType { Purchase = 0, Restore = 1 };

    void Describe(Fields& fields) override;

    /// Binds the button to a product that is chosen at run time.
    void Init(std::string product);

    Button& GetButton() const;

    /// Buys the product as a press would.
    void Purchase();
    /// A purchase that it started has not ended yet.
    bool IsPurchasing() const { return _purchasing; }

    /// Leaves the labels alone when the store does not know the product.
    void UpdateText() const;
    void SetPriceText(const std::string& text) const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

    ButtonType buttonType = ButtonType::Purchase;
    OptionalRef<Label> titleText;
    OptionalRef<Label> descriptionText;
    OptionalRef<Label> priceText;
    OptionalRef<Label> tmpPriceText;
    bool _purchasing = false;
};

}  // namespace hollyfen
