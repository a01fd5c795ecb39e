#pragma once

#include <vector>

#include "core/math/Curve.h"
#include "core/math/Random.h"
#include "engine/draw/DrawList.h"

namespace hollyfen {

class Fields;

/// What an emitter gives off. A pair is the least and the most, with each particle somewhere between. Times are in
/// seconds and angles in degrees, counter-clockwise from the right.
struct ParticleSettings {
    void Describe(Fields& fields);

    /// Each particle takes one of these and one of the colours. Without sprites they are plain squares.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    bool additive = false;

    /// How many appear at once at the start, and how many more each second.
    int burst = 0;
    float rate = 0.0F;
    float duration = 1.0F;
    bool loop = false;

    Vec2 lifetime{1.0F, 1.0F};
    Vec2 particleSize{48.0F, 48.0F};
    Vec2 speed{100.0F, 100.0F};
    Vec2 angle{0.0F, 360.0F};
    /// Degrees a second. Particles that spin also start at any rotation.
    Vec2 spin;
    /// Turns a second about the upright axis, as coins and confetti tumble.
    Vec2 flip;
    Vec2 gravity;
    /// The share of its speed that a particle loses each second.
    float drag = 0.0F;
    Curve sizeOverLife{{{0.0F, 1.0F}, {1.0F, 1.0F}}};
    Curve alphaOverLife{{{0.0F, 0.0F}, {0.1F, 1.0F}, {0.7F, 1.0F}, {1.0F, 0.0F}}};
};

/// Moves and draws particles. It has chance of its own, so that sparkles never change what the game draws.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleSettings& settings) : _settings(settings) {}

    /// Emits from the beginning; the particles that are in the air stay.
    void Start();
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }

    bool IsEmitting() const { return _emitting; }
    std::size_t Count() const { return _particles.size(); }

    /// New particles appear anywhere in `area`.
    void Advance(float seconds, const Rect& area);
    void Draw(DrawList& list, const Affine& world, Color tint) const;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position, velocity;
        float size, rotation, spin, flip;
        float age, lifetime;
    };

    void Emit(float seconds, const Rect& area);
    Particle Spawn(const Rect& area);
    float Between(Vec2 range) { return Lerp(range.x, range.y, _chance.NextFraction()); }

    const ParticleSettings& _settings;
    SeededRandom _chance;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0.0F;
    /// Particles that are due, and the fraction of the next one.
    float _owed = 0.0F;
};

}  // namespace hollyfen
