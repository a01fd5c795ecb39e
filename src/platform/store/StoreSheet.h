#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "platform/store/Product.h"

namespace hollyfen {

class Button;
class Label;

/// Where a phone would ask for payment, a desktop shows this: the product, its price, and that nothing is charged.
class StoreSheet final : public Component {
public:
    /// Covers the whole game until `answer` is complete, by one of the sheet's buttons or otherwise.
    static void Show(const Product& product, const Completion<bool>& answer);

    void Describe(Fields& fields) override;

private:
    Task<> Ask(Product product, Completion<bool> answer);

    Ref<Label> title;
    Ref<Label> price;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
};

}  // namespace hollyfen
