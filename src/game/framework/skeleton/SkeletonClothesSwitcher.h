#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Weak.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace hollyfen {

/// Poses one figure by animation index, and dresses her by combining named skins.
class SkeletonClothesSwitcher {
public:
    explicit SkeletonClothesSwitcher(Weak<SkeletonGraphic> model = {}) : _animatedModel(std::move(model)) {}

    /// Loops on track 0. An index outside her animations changes nothing.
    void SetAnimation(int index) const;

    /// Names that she has no skin for are skipped.
    void UpdateSkins(const std::vector<std::string>& skinNames);

    /// Shows one more skin over those of `UpdateSkins`. Previews do not pile up.
    void ShowSkinPreview(std::string_view skinName) const;

    const Skin* FindSkin(std::string_view skinName) const;
    void SetSkin(const Skin& skin) const;

private:
    Weak<SkeletonGraphic> _animatedModel;
    std::optional<Skin> _skin;
};

}  // namespace hollyfen
