/*
 * Lays out a girl's stages along a slider and fills in the marker of her next one. For each stage
 * a division is cloned into a front and a back row at the same place, and the slider's value then
 * follows the stage index. The marker tolerates a missing label or image, logging an error and
 * filling in the other.
 */
#include "game/locations/ui/purchases/StageProgressView.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(StageProgressView);
HOLLYFEN_COMPONENT(StageStatusView);

void StageProgressView::Division::Describe(Fields& fields) {
    fields("stageType", stageType);
    fields("sample", sample);
}

void StageProgressView::Describe(Fields& fields) {
    fields("defaultBackground", defaultBackground);
    fields("backgrounds", backgrounds);
    fields("defaultForeground", defaultForeground);
    fields("foregrounds", foregrounds);
    fields("backgroundDivisions", backgroundDivisions);
    fields("foregroundDivisions", foregroundDivisions);
    fields("handle", handle);
}

// Divisions are added and not cleared, so a second call would lay new ones over the old.
void StageProgressView::Initialize(const std::vector<StageType>& stages, int stageIndex) const {
    // Four stages stand at 0, 1/3, 2/3 and 1. The minimum of 1 avoids dividing by zero for a
    // single stage, which then stands at 0.
    const auto last = static_cast<float>(std::max(static_cast<int>(stages.size()) - 1, 1));
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const Vec2 place{static_cast<float>(index) / last, 0.5F};
        InitializeDivision(stages[index], *foregroundDivisions, *defaultForeground, foregrounds)
            .SetAnchors(place, place);
        InitializeDivision(stages[index], *backgroundDivisions, *defaultBackground, backgrounds)
            .SetAnchors(place, place);
    }
    auto& slider = GetNode().Require<Slider>();
    // With the last index as the maximum, a value falls on its own division: index 1 of four
    // stages is a third of the way on both.
    slider.SetMaxValue(last);
    slider.SetValue(static_cast<float>(stageIndex));
}

Node& StageProgressView::InitializeDivision(StageType stage, Node& parent, const Node& fallback,
                                            const std::vector<Division>& divisions) {
    // A stage type without an entry of its own is given the default sample.
    const Division* division = FindBy(divisions, &Division::stageType, stage);
    return Clone(division != nullptr ? *division->sample : fallback, parent);
}

void StageStatusView::Describe(Fields& fields) {
    fields("text", text);
    fields("image", image);
}

void StageStatusView::Initialize(std::string caption, Sprite icon) const {
    SetText(std::move(caption));
    SetIcon(icon);
}

void StageStatusView::SetText(std::string caption) const {
    if (text) {
        text->SetText(std::move(caption));
    } else {
        Log::Error("[SetText] text is NULL");
    }
}

void StageStatusView::SetIcon(Sprite icon) const {
    if (image) {
        image->SetSprite(icon);
    } else {
        Log::Error("[SetIcon] sprite is NULL");
    }
}

}  // namespace hollyfen
