/*
 * Steps and draws a pool of short-lived particles. Start sets the burst as owed, and the next
 * Advance lets it out. Advance moves and ages the particles in the air, drops the expired ones and
 * then, while emitting, has Emit turn elapsed time into calls to Spawn. Draw changes no state: it
 * derives size, tilt and fade from each particle's age.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "core/records/Fields.h"

namespace hollyfen {
namespace {

constexpr std::size_t MostParticles = 1000;
/// Edge on, a tumbling particle would vanish for a frame.
constexpr float ThinnestFlip = 0.25F;

template <class T>
T PickOrDefault(const std::vector<T>& choices, RandomSource& chance) {
    return choices.empty() ? T()
                           : choices[static_cast<std::size_t>(chance.NextInt(0, static_cast<int>(choices.size())))];
}

}  // namespace

void ParticleSettings::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("colors", colors);
    fields("additive", additive);
    fields("burst", burst);
    fields("rate", rate);
    fields("duration", duration);
    fields("loop", loop);
    fields("lifetime", lifetime);
    fields("particleSize", particleSize);
    fields("speed", speed);
    fields("angle", angle);
    fields("spin", spin);
    fields("flip", flip);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
}

void ParticleEmitter::Start() {
    // Emitters that start in one frame must still differ.
    static std::uint64_t starts = 0;
    _chance = SeededRandom(++starts);
    _emitting = true;
    _time = 0.0F;
    _owed = static_cast<float>(_settings.burst);
}

void ParticleEmitter::Advance(float seconds, const Rect& area) {
    // Exponential decay slows particles alike however time is cut into steps: at drag 1, two steps
    // of 0.5 s keep 0.61 * 0.61, the same 0.37 as one step of 1 s.
    const float kept = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + _settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes last, so that a new particle is first drawn at age 0 where it spawned, and expired
    // ones have made room under the cap.
    if (_emitting) {
        Emit(seconds, area);
    }
}

void ParticleEmitter::Emit(float seconds, const Rect& area) {
    // Without looping, only the time left counts: at rate 10 with 0.05 s left, a step of 0.1 s
    // adds 0.5, not 1.
    _owed += _settings.rate * (_settings.loop ? seconds : std::min(seconds, _settings.duration - _time));
    for (; _owed >= 1.0F && _particles.size() < MostParticles; --_owed) {
        _particles.push_back(Spawn(area));
    }
    // Whole particles that the cap held back are dropped here; only the fraction carries over, so
    // 2.5 owed spawns 2 and leaves 0.5.
    _owed -= std::floor(_owed);
    _time += seconds;
    if (_time >= _settings.duration) {
        _emitting = _settings.loop;
        _time = 0.0F;
        // Added after the spawning loop, so a looping emitter's next burst comes out on the
        // following call.
        _owed += static_cast<float>(_settings.burst);
    }
}

ParticleEmitter::Particle ParticleEmitter::Spawn(const Rect& area) {
    const float heading = Between(_settings.angle) * RadiansPerDegree;
    return {.sprite = PickOrDefault(_settings.sprites, _chance),
            .color = PickOrDefault(_settings.colors, _chance),
            .position = area.At({_chance.NextFraction(), _chance.NextFraction()}),
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * Between(_settings.speed),
            .size = Between(_settings.particleSize),
            .rotation = _settings.spin == Vec2{} ? 0.0F : Between({0.0F, 360.0F}),
            .spin = Between(_settings.spin),
            .flip = Between(_settings.flip),
            .age = 0.0F,
            .lifetime = std::max(Between(_settings.lifetime), 0.01F)};
}

void ParticleEmitter::Draw(DrawList& list, const Affine& world, Color tint) const {
    for (const Particle& particle : _particles) {
        // Spawn's minimum lifetime of 0.01 s keeps this from dividing by zero.
        const float life = particle.age / particle.lifetime;
        const float facing = std::abs(std::cos(particle.flip * particle.age * 360.0F * RadiansPerDegree));
        const Vec2 scale = Vec2{std::max(facing, ThinnestFlip), 1.0F} * _settings.sizeOverLife.Evaluate(life);
        const Affine place = Affine::From(particle.position, particle.rotation + particle.spin * particle.age, scale);
        // The longer side takes the particle's size: a 200 by 100 sprite at size 48 is drawn 48 by
        // 24.
        const Vec2 shape = particle.sprite ? particle.sprite.Size() : Vec2::All(1.0F);
        const Color color = tint * particle.color * Color().WithAlpha(_settings.alphaOverLife.Evaluate(life));
        list.Quad(particle.sprite, world * place,
                  Rect::Around({}, shape * (particle.size / std::max(shape.x, shape.y))),
                  {.color = color, .additive = _settings.additive});
    }
}

}  // namespace hollyfen
