/*
 * Shows a girl in the location scene: her clothes, her speech bubble, a burst of particles and the
 * presses on her. Both ways of speaking pass through BeginTalking, which decides whether she can
 * talk and whether the talk animation has to start. Presses are passed on as her own events, so
 * listeners needn't know the button.
 */
#include "game/locations/ui/scene/LocationGirlView.h"

#include <utility>

#include "core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "game/common/GirlClothesList.h"
#include "game/framework/ui/Bubble.h"
#include "game/framework/ui/LongPressButton.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LocationGirlView);

void LocationGirlView::Describe(Fields& fields) {
    fields("button", button);
    fields("animatedModel", animatedModel);
    fields("bubble", bubble);
    fields("particles", particles);
    fields("onGirlClicked", onGirlClicked);
    fields("onLongPressClicked", onLongPressClicked);
}

void LocationGirlView::UpdateSkins(const std::vector<GirlClothesItem>& clothesStates,
                                   const ClothesItemsListConfig& clothesItems) {
    _clothesSwitcher.UpdateSkins(clothesItems.SkinsFor(clothesStates));
}

void LocationGirlView::ShowBubble(std::string text) const {
    if (BeginTalking()) {
        bubble->Show(std::move(text));
    }
}

void LocationGirlView::ShowPhrase(std::string key) const {
    if (BeginTalking()) {
        bubble->ShowPhrase(std::move(key));
    }
}

// Returns false only when there is no bubble. If one is already shown, its text is simply
// replaced, and the animation doesn't start over with every line.
bool LocationGirlView::BeginTalking() const {
    if (!bubble) {
        Log::Error("[ShowBubble] Component {} is NULL", "bubble");
        return false;
    }
    if (!bubble->IsShown()) {
        // Her bubble reaches over her neighbour.
        GetNode().BringToFront();
        animatedModel->PlayOver("talk");
    }
    return true;
}

void LocationGirlView::HideBubble() const {
    if (!bubble) {
        Log::Error("[HideBubble] Component {} is NULL", "bubble");
        return;
    }
    bubble->Hide();
}

void LocationGirlView::ShowParticles() const {
    particles->SetActive(true);
    // The particles are switched off after one full duration, which leaves them ready to be
    // activated again.
    Sequence(*this).AppendInterval(particles->Duration()).AppendCallback([this] { particles->SetActive(false); });
}

void LocationGirlView::OnCreated() {
    // The switcher needs the model's reference, so it is made here and not in the constructor.
    // UpdateSkins relies on it.
    _clothesSwitcher = SkeletonClothesSwitcher(animatedModel);
    button->onClick.Add(*this, [this] { onGirlClicked.Raise(); });
    button->onLongPress.Add(*this, [this] { onLongPressClicked.Raise(); });
    particles->SetActive(false);
}

int LocationGirlView::PosesLeft() const {
    // Counts the animations after the current one: with 5 in all and index 1 playing, 3 are left,
    // and on the last there are 0.
    return animatedModel->AnimationCount() - 1 - animatedModel->CurrentAnimationIndex();
}

}  // namespace hollyfen
