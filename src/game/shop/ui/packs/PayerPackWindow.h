#pragma once

#include <optional>
#include <vector>

#include "core/async/Task.h"
#include "game/common/ui/PrizeFlight.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/shop/TempPack.h"
#include "platform/store/Product.h"

namespace hollyfen {

class Button;
class InAppPurchaseButton;
class Label;
class TempPacksManager;

/// Sells a payer or non-payer pack, opened from its icon with the pack's `TempPackInfo`. After the purchase its coins,
/// energy and photo fly to their counters, and then its chest opens.
class PayerPackWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    /// The back key too waits for a purchase under way.
    void Back() override { Close(); }

private:
    void OnCloseRequested() override;
    void OnClose() override;

    void ShowAmount(const TempPackReward& reward) const;
    void OnExpired();
    Task<> OnPurchaseCompleted(const Product& product);

    Ref<InAppPurchaseButton> buyButton;
    Ref<Label> timer;
    Ref<Node> timerText;
    Ref<Label> energyAmount;
    Ref<Label> moneyAmount;
    Ref<Node> chestReward;
    PrizeFlight prize;

    std::optional<TempPackInfo> _packInfo;
    /// The pack ended, or was bought.
    bool _expired = false;
    /// From the tap on the price until the purchase has failed, or its rewards have all been shown.
    bool _blocked = false;
    GameManagerReference<TempPacksManager> _packs;
};

}  // namespace hollyfen
