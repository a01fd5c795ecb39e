#pragma once

#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class IWindowManager;

/// While the store cannot be reached, a tap on this purchase button explains why in place of buying.
class ConnectionIapButtonChecker final : public Component, public IPointerHandler {
public:
    static constexpr std::string_view BuyLocalizationTerm = "Buttons/Buy";

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStarted() override;

    void CheckConnection();
    void ShowConnectionLost() const;

    /// Whether a button that starts without the store reads "Buy" in place of a price.
    bool purchaseText = true;
    bool _connectionExist = true;
    GameManagerReference<IWindowManager> _windows;
};

}  // namespace hollyfen
