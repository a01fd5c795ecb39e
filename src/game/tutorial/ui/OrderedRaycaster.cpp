#include <string>
#include <vector>

#include "engine/input/HitFilter.h"
#include "engine/scene/Stage.h"
#include "game/common/InputBlocker.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// Enforces the input blocker's mask: it strikes every node of another layer from the hits, anywhere on the stage. It
/// goes by its own mask until the main scene is there.
class OrderedRaycaster final : public HitFilter {
public:
    void Describe(Fields& fields) override {
        fields("sortOrder", sortOrder);
        fields("maskLayer", maskLayer);
        fields("ignoreMaskLayer", ignoreMaskLayer);
    }

    int Priority() const override { return sortOrder; }

    void Filter(std::vector<Node*>& hits) const override {
        if (!ignoreMaskLayer) {
            std::erase_if(hits, [this](const Node* hit) { return (MaskOf(hit->GetLayer()) & maskLayer) == 0; });
        }
    }

private:
    void OnCreated() override {
        Stage::Current().onSceneLoaded.Add(*this, &OrderedRaycaster::ConnectIn);
        ConnectIn(Stage::Current().SceneName());
    }

    /// Every main scene comes with a new bus, so one that outlives a restart connects again.
    void ConnectIn(const std::string& scene) {
        if (scene != "Main") {
            return;
        }
        Signals::Subscribe<InputBlocker::SetRayCastSignal>(*this, &OrderedRaycaster::OnMaskSet);
        if (const auto* blocker = ManagersHolder::TryGetManager<InputBlocker>()) {
            maskLayer = blocker->GetCurrentLayer();
        }
    }

    void OnMaskSet(const InputBlocker::SetRayCastSignal& signal) { maskLayer = signal.layer; }

    int sortOrder = 0;
    LayerMask maskLayer = AllLayers;
    bool ignoreMaskLayer = true;
};

}  // namespace

HOLLYFEN_COMPONENT(OrderedRaycaster);

}  // namespace hollyfen
