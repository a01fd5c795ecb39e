#include "engine/skeleton/SkeletonGraphic.h"

namespace hollyfen {
namespace {

/// Dresses the figure on its own node once, from a list of skin names.
class SkeletonClothes final : public Component {
public:
    void Describe(Fields& fields) override { fields("clotheNames", clotheNames); }

private:
    void OnStarted() override { GetNode().Require<SkeletonGraphic>().SetSkins(clotheNames); }

    std::vector<std::string> clotheNames;
};

}  // namespace

HOLLYFEN_COMPONENT(SkeletonClothes);

}  // namespace hollyfen
