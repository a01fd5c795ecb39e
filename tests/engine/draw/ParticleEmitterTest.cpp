/*
 * Checks that an emitter gives out the same number of particles however its time is divided into
 * frames, and that they all expire.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleEmitter.h"

namespace hollyfen {
namespace {

TEST(ParticleEmitterTest, EmitsItsBurstAndItsRateForItsDurationWhateverTheFrameLength) {
    const ParticleSettings settings{.burst = 5, .rate = 16.0F, .duration = 1.0F, .lifetime = {10.0F, 10.0F}};
    for (const int frames : {1, 4, 128}) {
        ParticleEmitter emitter(settings);
        emitter.Start();
        for (int frame = 0; frame < frames; ++frame) {
            emitter.Advance(2.0F / static_cast<float>(frames), {});
        }
        // A burst of 5 and 16 over the one second of emission, though 2 seconds pass, even in a
        // single frame.
        EXPECT_EQ(emitter.Count(), 21U) << frames;
        EXPECT_FALSE(emitter.IsEmitting());

        emitter.Advance(11.0F, {});
        EXPECT_EQ(emitter.Count(), 0U);
    }
}

}  // namespace
}  // namespace hollyfen
