/*
 * Opens an AudioOutput under three SDL audio drivers and checks its voices, its report of a
 * missing clip and the sound it records. The driver is chosen through the environment, so setenv
 * has to come before OpenDevice in each test.
 */
#include <cstdlib>
#include <thread>

#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "engine/audio/AudioOutput.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

using AudioOutputTest = AssetsTest;

TEST_F(AudioOutputTest, ADeviceDecodesOurClipsAndItsVoicesMayOutliveIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto output = AudioOutput::OpenDevice();
    ASSERT_NE(output, nullptr);
    const auto voice = output->Start(AudioClip("reward/count_loop"), AudioBus::Effects, 1.0F, true);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(output->Start(AudioClip("no/such"), AudioBus::Effects, 1.0F, false), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("sounds/no/such.ogg")));
    // The voice is used again after its output is gone, so a voice has to bear calls without a
    // device behind it.
    output.reset();
    voice->SetPaused(true);
}

TEST_F(AudioOutputTest, MusicIsHeardAfterAPausedPieceHasBeenReplaced) {
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "sound.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto output = AudioOutput::OpenDevice();
    ASSERT_NE(output, nullptr);
    output->Start(AudioClip("music/default"), AudioBus::Music, 0.0F, true)->SetPaused(true);
    const auto voice = output->Start(AudioClip("music/raid"), AudioBus::Music, 1.0F, true);
    EXPECT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(2ms);
        // The first piece is silent and paused, so a byte other than zero comes from the second.
        // Until the file can be read, the empty text counts as silence and the wait goes on.
        return Files::TryRead(recording).value_or("").find_first_not_of('\0') != std::string::npos;
    }));
}

TEST_F(AudioOutputTest, WithoutADeviceClipsStillKnowTheirLength) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(AudioOutput::OpenDevice(), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::Parse("reward/count_loop").Length().count(), 0.48F);
    EXPECT_THROW(AudioClip::Parse("../settings"), FormatError);
}

}  // namespace
}  // namespace hollyfen
