#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/skeleton/SkeletonAnimationExtensions.h"

namespace hollyfen {
namespace {

/// Dresses a quiz host in the skins that she always wears, as soon as she appears. Templates may also change her
/// clothes or have her react to an answer from their events.
class SetGirlClothes final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("alwaysEnabledClothes", alwaysEnabledClothes);
        fields.Method("SetReactionRight", *this, &SetGirlClothes::SetReactionRight);
        fields.Method("SetReactionWrong", *this, &SetGirlClothes::SetReactionWrong);
    }

    /// Wears the named skins that she has, together.
    void Switch(const std::vector<std::string>& names) const { Wear(names); }

    const Skin* FindSkin(std::string_view name) const { return Graphic().Data().FindSkin(name); }

    /// 0 for a right answer.
    Task<> SetReaction(int answer) const {
        SkeletonGraphic& graphic = Graphic();
        co_await SkeletonAnimationExtensions::PlayAnimation(graphic, answer == 0 ? "true" : "false");
        SkeletonAnimationExtensions::PlayLoop(graphic, "idle");
    }

private:
    void OnCreated() override { Wear(alwaysEnabledClothes); }

    void SetReactionRight() { SetReaction(0); }
    void SetReactionWrong() { SetReaction(1); }

    void Wear(const std::vector<std::string>& names) const {
        std::vector<std::string> found;
        for (const std::string& name : names) {
            if (FindSkin(name) != nullptr) {
                found.push_back(name);
            }
        }
        Graphic().SetSkins(found);
        Graphic().SnapToPose();
    }

    SkeletonGraphic& Graphic() const { return GetNode().Require<SkeletonGraphic>(); }

    std::vector<std::string> alwaysEnabledClothes;
};

}  // namespace

HOLLYFEN_COMPONENT(SetGirlClothes);

}  // namespace hollyfen
