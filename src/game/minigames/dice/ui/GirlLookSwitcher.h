#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Bubble;
class SkeletonGraphic;
class Skin;

/// A girl's model, whose look is one skin combined from several.
class GirlLookSwitcher final : public Component {
public:
    void Describe(Fields& fields) override;

    SkeletonGraphic& AnimatedModel() const;
    /// Null when she has none.
    Bubble* GetBubble() const;

    /// Names that the model lacks are skipped.
    void Switch(std::span<const std::string> skinNames) const;
    void Switch(std::string_view skinName) const;
    const Skin* FindSkin(std::string_view skinName) const;

private:
    Ref<SkeletonGraphic> animatedModel;
    OptionalRef<Bubble> bubble;
};

}  // namespace hollyfen
