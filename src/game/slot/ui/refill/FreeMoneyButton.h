#pragma once

#include "game/slot/ui/refill/FreeVideoButton.h"

namespace hollyfen {

/// Offers coins for a video on the location screen, once the tutorial is over. After each video its window opens
/// again on the next step.
class FreeMoneyButton final : public FreeVideoButton {
public:
    FreeMoneyButton();

    /// The location view hides and shows the button with the rest of its interface.
    void Activate(bool activate);

private:
    void OnCreated() override;
    bool IsWanted() const override;
    void OnRewardReceived() override;
};

}  // namespace hollyfen
