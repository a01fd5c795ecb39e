#pragma once

#include "engine/scene/Component.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// The main screen's reward overlays, which lie above all its containers. It registers itself, so that any view of the
/// main screen can use them: `GetManager<SlotOverlays>().coins->Play(...)`.
class SlotOverlays final : public Component, public IGameManager {
public:
    void Describe(Fields& fields) override;

    /// The caller credits these.
    Ref<SlotAnimation> coins;
    Ref<SlotAnimation> jackpot;
    Ref<SlotAnimation> jewelry;
    /// These credit by themselves.
    Ref<SlotAnimation> energy;
    Ref<SlotAnimation> keys;
    /// For the energy bar.
    Ref<SlotAnimation> purchasedEnergy;

private:
    void OnCreated() override { ManagersHolder::AddManager(*this); }
};

}  // namespace hollyfen
