#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

/// Switches the figure on the same node between looks that its template lists.
class ClothesChanger final : public Component {
public:
    struct ClothesPreset {
        void Describe(Fields& fields);

        std::string animation;
        /// Skins; those that the figure lacks are skipped.
        std::vector<std::string> clothes;
    };

    void Describe(Fields& fields) override;

    int CurrentPreset() const { return _currentPreset; }
    /// An index outside the list raises an error.
    void SetClothesPreset(int id);

private:
    std::vector<ClothesPreset> presets;

    int _currentPreset = 0;
};

}  // namespace hollyfen
