#include "engine/ui/DrawScene.h"

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/scene/Placement.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

void DrawScene(Stage& stage, DrawList& list) {
    const std::vector<Placement>& placements = stage.Placements().Collect(stage.Root());
    list.Reset(stage.View());
    for (const Placement& placement : placements) {
        for (const auto& component : placement.node->Components()) {
            const Graphic* graphic = component->AsGraphic();
            if (graphic == nullptr || !graphic->IsEnabled()) {
                continue;
            }
            if (const float alpha = graphic->Alpha() * placement.alpha; alpha > 0.0F) {
                list.SetClip(placement.clip);
                graphic->Draw(list,
                              {placement.world, placement.node->LocalRect(), graphic->GetColor().WithAlpha(alpha)});
            }
        }
    }
}

}  // namespace hollyfen
