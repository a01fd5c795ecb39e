/*
 * Lends out coin bursts from a fixed set, where an inactive node is a free one. Show switches on
 * the first free burst and gives it back after the duration.
 */
#include "game/slot/ui/machine/SlotMoneyParticlesAnimation.h"

#include <algorithm>
#include <utility>

#include "core/async/Wait.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SlotMoneyParticlesAnimation);

void SlotMoneyParticlesAnimation::Describe(Fields& fields) {
    fields("duration", duration);
    fields("particles", particles);
}

void SlotMoneyParticlesAnimation::Show(Action callback) {
    const auto free = std::ranges::find_if(particles, [](const auto& burst) { return !burst->IsActive(); });
    if (free == particles.end()) {
        return;
    }
    (*free)->SetActive(true);
    CallAfter(*this, duration, [burst = *free, callback = std::move(callback)] {
        // Freed before the callback runs, so a callback that calls Show can already use this burst
        // again.
        burst->SetActive(false);
        RunIfSet(callback);
    });
}

// Also runs at creation, so every burst starts out free.
void SlotMoneyParticlesAnimation::OnDeactivated() {
    for (const auto& burst : particles) {
        burst->SetActive(false);
    }
}

}  // namespace hollyfen
