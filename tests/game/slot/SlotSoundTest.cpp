/*
 * Replaces the audio output with a recorder and checks which clips the slot machine starts, in
 * what order, and which still sound afterwards. Each started clip is added to a shared list, and
 * destroying its voice marks the entry as ended. Tests note the list's length as a mark, run a
 * script and look only at what came after it. Order is checked loosely, so other clips may fall
 * between the expected ones.
 */
#include <algorithm>

#include "SlotGameTest.h"
#include "engine/audio/AudioOutput.h"
#include "platform/Installed.h"

namespace hollyfen {
namespace {

/// Writes down every sound that starts, and whether it still sounds.
class Recorder final : public AudioOutput {
public:
    struct Sound {
        std::string clip;
        bool loop = false;
        bool ended = false;
    };

private:
    // Shared with the voices, which write to the list when they are destroyed.
    std::shared_ptr<std::vector<Sound>> _sounds = std::make_shared<std::vector<Sound>>();

public:
    std::unique_ptr<Voice> Start(const AudioClip& clip, AudioBus /*bus*/, float /*volume*/, bool loop) override {
        _sounds->push_back({clip.Name(), loop});
        // The voice keeps an index rather than a pointer, since the list may move its entries as
        // it grows.
        return std::make_unique<RecordedVoice>(_sounds, _sounds->size() - 1);
    }

    /// The clips started since the mark, in order, without the reels' ticking.
    std::vector<std::string> Since(std::size_t mark, std::string_view without = "slot/reel_tick") const {
        std::vector<std::string> clips;
        for (std::size_t index = mark; index < sounds.size(); ++index) {
            // The tick repeats while the reels turn and would bury the other clips in a failure
            // message.
            if (sounds[index].clip != without) {
                clips.push_back(sounds[index].clip);
            }
        }
        return clips;
    }

    // A clip may have been started several times; one voice still alive is enough.
    bool Sounding(std::string_view clip) const {
        return std::ranges::any_of(sounds, [clip](const Sound& sound) { return sound.clip == clip && !sound.ended; });
    }

    std::size_t Count(std::string_view clip) const {
        return static_cast<std::size_t>(std::ranges::count(sounds, clip, &Sound::clip));
    }

    // Must stay declared below the pointer it is bound through, because members are initialized in
    // declaration order.
    const std::vector<Sound>& sounds = *_sounds;

private:
    /// The game's voices may outlast the recorder.
    struct RecordedVoice final : Voice {
        RecordedVoice(std::shared_ptr<std::vector<Sound>> list, std::size_t index)
            : list(std::move(list)), index(index) {}
        // The end of a sound is known only from its voice being destroyed, so a loop that the game
        // keeps holding counts as sounding.
        ~RecordedVoice() override { (*list)[index].ended = true; }
        void SetPaused(bool /*paused*/) override {}
        void SetVolume(float /*volume*/) override {}

        std::shared_ptr<std::vector<Sound>> list;
        std::size_t index;
    };
};

/// Whether the clips come in this order, among others.
bool HeardInOrder(const std::vector<std::string>& heard, std::initializer_list<std::string_view> expected) {
    auto next = expected.begin();
    for (const std::string& clip : heard) {
        // The end is tested first, as the iterator may not be read once all expected clips are
        // found. Hearing a, x, b satisfies a, b, but hearing b, a does not.
        if (next != expected.end() && clip == *next) {
            ++next;
        }
    }
    return next == expected.end();
}

class SlotSoundTest : public SlotGameTest {
public:
    // The recorder is a member and so is built before this body runs, which lets it hear the
    // launch itself.
    SlotSoundTest() { Launch(); }

    /// The clips that the script starts, in order.
    std::vector<std::string> Hear(std::string_view script) {
        // Taken before the script, so that sounds from the launch or an earlier feature are left
        // out.
        const std::size_t mark = speakers->sounds.size();
        Play(script);
        return speakers->Since(mark);
    }

    Installed<Recorder, AudioOutput> speakers;
};

TEST_F(SlotSoundTest, ReelsTickAndClickAndTheLoopsEndWithTheLastLanding) {
    const std::size_t mark = speakers->sounds.size();
    Play("next-spin Money Money Money \n tap SpinButton \n wait 0.3");
    EXPECT_TRUE(speakers->Sounding("slot/reel_loop"));
    EXPECT_GT(speakers->Count("slot/reel_tick"), 0U);

    Play("until idle \n wait 0.5");
    // The closing sound must come between the second and third stops, while only the last reel is
    // turning.
    EXPECT_TRUE(HeardInOrder(speakers->Since(mark),
                             {"slot/spin", "slot/reel_loop", "slot/reel_stop", "slot/reel_stop", "slot/reel_closing",
                              "slot/reel_stop", "slot/win_wallet", "reward/count_loop"}))
        << testing::PrintToString(speakers->Since(mark));
    EXPECT_FALSE(speakers->Sounding("slot/reel_loop"));
    EXPECT_FALSE(speakers->Sounding("slot/reel_closing"));
}

TEST_F(SlotSoundTest, EveryFeatureSoundsUntilItHandsBack) {
    const struct {
        std::string_view script;
        std::initializer_list<std::string_view> clips;
    } features[] = {
        {"next-spin Energy Energy Energy \n tap SpinButton \n until open SlotFlyAnimationEnergy \n"
         "until closed SlotFlyAnimationEnergy \n until idle",
         {"slot/reel_stop", "slot/win_energy", "reward/fly_loop"}},
        {"next-spin Jackpot Jackpot Jackpot \n tap SpinButton \n until visible jackpotOverlay \n wait 4 \n"
         "tap jackpotOverlay/dim \n until hidden jackpotOverlay",
         {"slot/reel_stop", "reward/jackpot", "reward/count_loop", "reward/coin", "reward/collect"}},
        {"next-spin Raid Raid Raid \n tap SpinButton \n until tappable spot1 \n wait 2 \n tap spot1 \n wait 3 \n"
         "tap spot2 \n wait 3 \n tap spot3 \n until tappable raidWin/ok \n tap raidWin/ok \n until idle",
         {"slot/reel_stop", "music/raid", "slot/win_raid", "ui/select", "game/dig", "ui/select", "game/dig",
          "ui/select", "game/dig", "reward/fanfare", "music/default"}},
    };
    // The features run one after another in the same game, so a loop left on by one would also
    // show up after the next.
    for (const auto& [script, clips] : features) {
        const std::vector<std::string> heard = Hear(script);
        EXPECT_TRUE(HeardInOrder(heard, clips)) << testing::PrintToString(heard);
        EXPECT_FALSE(speakers->Sounding("reward/fly_loop"));
        EXPECT_FALSE(speakers->Sounding("reward/count_loop"));
    }
    // Leaving the raid must end its music as well as start the default again; the order above
    // proves only the start.
    EXPECT_FALSE(speakers->Sounding("music/raid"));
    EXPECT_TRUE(speakers->Sounding("music/default"));
}

}  // namespace
}  // namespace hollyfen
