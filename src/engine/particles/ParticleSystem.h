#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

/// Gives off particles from anywhere in its node's rectangle, with the fields of `ParticleSettings`. By default it
/// plays whenever its node is activated, and its particles go when the node is deactivated.
class ParticleSystem final : public Graphic {
public:
    void Describe(Fields& fields) override;

    void Play();
    /// The particles in the air live on.
    void Stop() { _emitter.Stop(); }
    void Clear() { _emitter.Clear(); }

    /// Whether it emits, or still has particles in the air.
    bool IsPlaying() const { return _emitter.IsEmitting() || _emitter.Count() > 0; }
    /// How long it emits.
    Seconds Duration() const { return Seconds(settings.duration); }
    void SetSprites(std::vector<Sprite> sprites) { settings.sprites = std::move(sprites); }

    void Draw(DrawList& list, const DrawContext& context) const override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAnimate() override;

    ParticleSettings settings;
    bool playOnActivate = true;
    /// Starts as if it had been playing for a while already.
    bool prewarm = false;

    ParticleEmitter _emitter{settings};
};

}  // namespace hollyfen
