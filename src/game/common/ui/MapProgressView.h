#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/common/ui/LocationItemCellDto.h"

namespace hollyfen {

class Image;

/// A girl's avatar in a ring that fills with her stages.
class ProgressItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const ProgressData& data) const;
    void SetGrey(bool grey) const;

private:
    Ref<Image> mainImage;
    Ref<Image> background;
    Ref<Image> foreground;
};

/// The girls of a map card, grey until their location is reached.
class MapProgressView final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateProgress(const std::vector<ProgressData>& data, bool isEnabled) const;
    void SetGrey(bool grey) const;

private:
    std::vector<Ref<ProgressItem>> progressItems;
};

}  // namespace hollyfen
