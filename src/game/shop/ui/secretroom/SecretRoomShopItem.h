#pragma once

#include "core/async/Event.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class InAppPurchaseButton;

/// One product of the secret room's shop: its picture and the button that buys it.
class SecretRoomShopItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The window fills these. A completion carries the picture, which flies.
    Event<> buttonClickedEvent;
    Event<const Node&> onPurchaseCompletedEvent;
    Event<> onPurchasedFailedEvent;

private:
    void OnCreated() override;

    Ref<Node> image;
    Ref<InAppPurchaseButton> button;
};

}  // namespace hollyfen
