/*
 * Ties a particle emitter to its node: activation can start it, each animation step advances it
 * over the node's rectangle, and deactivation empties it.
 */
#include "engine/particles/ParticleSystem.h"

#include "core/async/Wait.h"

namespace hollyfen {
namespace {

constexpr float PrewarmStep = 0.1F;

}  // namespace

HOLLYFEN_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    settings.Describe(fields);
    fields("playOnActivate", playOnActivate);
    fields("prewarm", prewarm);
}

void ParticleSystem::Play() {
    _emitter.Start();
    // Runs about the longest lifetime in fixed steps, rounded down: 0.25 s gives 2 steps, and
    // under 0.1 s gives none.
    const int steps = prewarm ? static_cast<int>(settings.lifetime.y / PrewarmStep) : 0;
    for (int step = 0; step < steps; ++step) {
        _emitter.Advance(PrewarmStep, GetNode().LocalRect());
    }
}

void ParticleSystem::Draw(DrawList& list, const DrawContext& context) const {
    _emitter.Draw(list, context.world, context.tint);
}

void ParticleSystem::OnActivated() {
    if (playOnActivate) {
        Play();
    }
}

void ParticleSystem::OnDeactivated() {
    Stop();
    Clear();
}

void ParticleSystem::OnAnimate() {
    // Goes on after emission stops, until the last particle has expired.
    if (IsPlaying()) {
        _emitter.Advance(static_cast<float>(DeltaTime().count()), GetNode().LocalRect());
    }
}

}  // namespace hollyfen
