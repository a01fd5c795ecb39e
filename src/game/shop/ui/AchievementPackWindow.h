#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/async/Task.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/shop/TempPack.h"

namespace hollyfen {

class InAppPurchaseButton;
class Label;
class SlotAnimation;
class TempPacksManager;

/// Sells the pack that is offered on entering a new location. Its one argument is the pack's `TempPackInfo`.
class AchievementPackWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;

private:
    void OnCloseRequested() override;

    void ShowAmount(const TempPackReward& reward) const;
    void ShowTimeLeft();
    Task<> OnPurchaseCompleted();
    Task<> PlayReward(std::shared_ptr<TempPackReward> reward);

    Ref<InAppPurchaseButton> buyButton;
    Ref<Label> timer;
    Ref<Label> energyAmount;
    Ref<Label> moneyAmount;
    Ref<Label> chestsAmount;
    Ref<SlotAnimation> moneyAnimation;
    Ref<SlotAnimation> energyAnimation;
    Ref<Node> windowContent;

    std::optional<TempPackInfo> _packInfo;
    /// From the tap on the price until the purchase has failed, or its rewards have been shown.
    bool _purchasing = false;
    GameManagerReference<TempPacksManager> _packs;
};

}  // namespace hollyfen
