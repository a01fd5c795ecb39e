#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

/// A button that opens the shop, when the device is online and the store is ready.
class ShopButton : public Component {
protected:
    void OnStarted() override;
    virtual void OnClicked();
};

/// The secret room's shop button, which leads to the teachers' day instead.
class CrystalShopButton final : public ShopButton {
    void OnClicked() override;
};

}  // namespace hollyfen
