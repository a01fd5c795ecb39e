#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/common/StageType.h"

namespace hollyfen {

class Image;
class Label;

/// A girl's stages as two rows of divisions. The `Slider` on the same node uncovers the front row up to her next stage.
class StageProgressView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const std::vector<StageType>& stages, int stageIndex) const;
    void EnableHandler(bool enabled) const { handle->SetActive(enabled); }

private:
    /// The node that is copied for one kind of stage.
    struct Division {
        void Describe(Fields& fields);

        StageType stageType = StageType::Gift;
        Ref<Node> sample;
    };

    static Node& InitializeDivision(StageType stage, Node& parent, const Node& fallback,
                                    const std::vector<Division>& divisions);

    Ref<Node> defaultBackground;
    std::vector<Division> backgrounds;
    Ref<Node> defaultForeground;
    std::vector<Division> foregrounds;
    Ref<Node> backgroundDivisions;
    Ref<Node> foregroundDivisions;
    Ref<Node> handle;
};

/// The marker of a girl's next stage.
class StageStatusView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::string caption, Sprite icon) const;

private:
    void SetText(std::string caption) const;
    void SetIcon(Sprite icon) const;

    OptionalRef<Label> text;
    OptionalRef<Image> image;
};

}  // namespace hollyfen
