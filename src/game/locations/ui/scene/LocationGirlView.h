#pragma once

#include <string>
#include <vector>

#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/skeleton/SkeletonClothesSwitcher.h"

namespace hollyfen {

class Bubble;
class LongPressButton;
class ParticleSystem;
struct ClothesItemsListConfig;
struct GirlClothesItem;

/// A girl in her location. Her animations are her poses, one for each step of her dialog progress.
class LocationGirlView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An index that she has no pose for changes nothing.
    void SetAnimation(int index) const { _clothesSwitcher.SetAnimation(index); }
    void UpdateSkins(const std::vector<GirlClothesItem>& clothesStates, const ClothesItemsListConfig& clothesItems);

    bool IsDialogProgressCompleted() const { return PosesLeft() == 0; }
    bool IsPartyDialogProgressCompleted() const { return PosesLeft() == 1; }

    void ShowBubble(std::string text) const;
    /// Her bubble with the text of a key, in whichever language the player chooses while it shows.
    void ShowPhrase(std::string key) const;
    void HideBubble() const;
    void ShowParticles() const;

    Event<> onGirlClicked;
    Event<> onLongPressClicked;

private:
    void OnCreated() override;
    int PosesLeft() const;
    /// Whether she has a bubble to talk in; she turns to the front to talk when it is not showing yet.
    bool BeginTalking() const;

    Ref<LongPressButton> button;
    Ref<SkeletonGraphic> animatedModel;
    OptionalRef<Bubble> bubble;
    Ref<ParticleSystem> particles;

    SkeletonClothesSwitcher _clothesSwitcher;
};

}  // namespace hollyfen
