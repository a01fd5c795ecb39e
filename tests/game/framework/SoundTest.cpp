/*
 * Plays clips through the audio commands and signals, and reads the outcome from an output that
 * makes no sound but lists its voices. The fixture installs that output, shows the sound system
 * and starts the pool and the audio manager. Advance and StepFrames move the game's time, so clip
 * lengths and delayed starts are checked without real waiting. Calling StartUp again inside a test
 * plays the part of a game restart.
 */
#include <algorithm>
#include <list>

#include "engine/audio/AudioOutput.h"
#include "game/framework/pool/ScenePoolManager.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/sound/AudioManager.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps a list of the voices that exist.
class Speakers final : public AudioOutput {
public:
    struct Sound {
        std::string clip;
        AudioBus bus;
        float volume;
        bool paused = false;
    };

    // The loop flag is dropped because a voice never ends by itself here: it stays listed until
    // whoever holds it destroys it. A clip past its length therefore vanishes from Audible only if
    // the audio code lets go of the voice or pauses it.
    std::unique_ptr<Voice> Start(const AudioClip& clip, AudioBus bus, float volume, bool /*loop*/) override {
        return std::make_unique<ListedVoice>(sounds, Sound{clip.Name(), bus, volume});
    }

    std::vector<std::string> Audible() const {
        std::vector<std::string> clips;
        for (const Sound& sound : sounds) {
            if (!sound.paused) {
                clips.push_back(sound.clip);
            }
        }
        return clips;
    }

    std::list<Sound> sounds;

private:
    struct ListedVoice final : Voice {
        // A list iterator stays valid while other entries come and go, so voices can be destroyed
        // in any order and each erases just its own entry. A vector would not allow this.
        ListedVoice(std::list<Sound>& list, const Sound& sound) : list(list), entry(list.insert(list.end(), sound)) {}
        ~ListedVoice() override { list.erase(entry); }
        void SetPaused(bool paused) override { entry->paused = paused; }
        void SetVolume(float volume) override { entry->volume = volume; }

        std::list<Sound>& list;
        std::list<Sound>::iterator entry;
    };
};

class SoundTest : public ViewTest {
public:
    SoundTest() { StartUp(); }
    // This body runs before the member speakers is destroyed, whereas root comes from a base class
    // and would outlive it. Voices held below root can thus still erase themselves from a living
    // list.
    ~SoundTest() override { root.DestroyChildren(); }

    void StartUp() {
        ManagersHolder::Create<SignalSystem>();
        system.Require<ScenePoolManager>().Init();
        audio.Init();
    }

    // Members are initialised in this order: the output has to be installed before the sound
    // system is shown, and audio is looked up in system.
    Installed<Speakers, AudioOutput> speakers;
    Node& system = Show(R"(<Use template="Sound/SoundSystem" component="Persistent"/>)");
    AudioManager& audio = system.Require<AudioManager>();
    const AudioClip fanfare{"reward/fanfare"};
    const AudioClip tick{"ui/tick"};
    const AudioClip counting{"reward/count_loop"};
};

TEST_F(SoundTest, NineEffectsSoundAtOnceAndMakeRoomAfterTheirLength) {
    // The logged maximum is 8, yet nine effects sound, because a play is refused only once the
    // current count is above the maximum. The tenth call finds 9 and is logged.
    for (int played = 0; played < 10; ++played) {
        AudioCommands::Play(fanfare);
    }
    EXPECT_EQ(speakers->sounds.size(), 9U);
    EXPECT_TRUE(Logged("Could not play 'reward/fanfare', Current FxClipsCount = 9, Max FxClipCount = 8"));

    Advance(fanfare.Length() - 0.1s);
    EXPECT_EQ(speakers->sounds.size(), 9U);
    // The two steps add up to the clip's length plus 0.1s, so all nine effects are over and the
    // tick is heard alone.
    Advance(0.2s);
    AudioCommands::Play(tick);
    EXPECT_THAT(speakers->Audible(), ElementsAre("ui/tick"));
}

TEST_F(SoundTest, ALoopEndsWithItsStopActionOrWithItsHolder) {
    StopAction stop;
    AudioCommands::PlayLoop(counting, stop);
    {
        // Leaving the block destroys this stop action without calling it, and that alone has to
        // end its loop.
        StopAction ofAClosedView;
        AudioCommands::PlayLoop(tick, ofAClosedView);
    }
    Advance(5s);
    EXPECT_THAT(speakers->Audible(), ElementsAre("reward/count_loop"));
    stop();
    EXPECT_THAT(speakers->Audible(), IsEmpty());
}

TEST_F(SoundTest, WhatMutingCutShortCannotStopALaterSound) {
    StopAction staleStop;
    AudioCommands::Play(tick);
    AudioCommands::PlayLoop(counting, staleStop);
    Signals::Fire(MuteFxMusicSignal{true});
    StopAction refused;
    AudioCommands::PlayLoop(counting, refused);
    AudioCommands::Play(tick, ClipType::Background);
    // A loop refused while muted leaves the stop action empty, so a caller can test whether there
    // is anything to stop.
    EXPECT_FALSE(refused);
    EXPECT_THAT(speakers->Audible(), IsEmpty());

    Signals::Fire(MuteFxMusicSignal{false});
    StopAction stop;
    // One loop for each source puts them all to use again, among them the one that staleStop once
    // belonged to. If the old action still had a hold on its source, one loop would fall silent
    // and the count would be one short.
    const auto sources = static_cast<std::size_t>(system.ChildCount());
    for (std::size_t loop = 0; loop < sources; ++loop) {
        AudioCommands::PlayLoop(counting, stop);
    }
    staleStop();
    Advance(1s);
    EXPECT_EQ(speakers->Audible().size(), sources);
}

TEST_F(SoundTest, MusicFollowsItsSignalsAndTheMuteOutlivesARestart) {
    Show(R"(<MusicSwitcher audioClips="music/raid"/>)");
    StepFrames(3);
    EXPECT_THAT(speakers->Audible(), ElementsAre("music/raid"));
    Signals::Fire(SwitchMusicSignal{MusicClip::Raid});
    ASSERT_THAT(speakers->Audible(), ElementsAre("music/default")) << "An index past the list plays the default";
    EXPECT_EQ(speakers->sounds.front().bus, AudioBus::Music);
    EXPECT_EQ(speakers->sounds.front().volume, 0.7F);
    audio.SetVolume(1.0F);
    EXPECT_EQ(speakers->sounds.front().volume, 1.0F);

    Signals::Fire(MuteBackgroundMusicSignal{true});
    EXPECT_EQ(StoredSettings::Current().GetInt("BgMusicMute"), 1);
    // The restart happens while the music is muted and the setting stored. Music requested then
    // stays silent but is not forgotten: lifting the mute starts it without a new request.
    StartUp();
    Show("<BackgroundMusic/>");
    StepFrames(3);
    EXPECT_THAT(speakers->Audible(), IsEmpty());
    Signals::Fire(MuteBackgroundMusicSignal{false});
    EXPECT_THAT(speakers->Audible(), ElementsAre("music/default"));
}

TEST_F(SoundTest, SourcesMadeOnDemandSurviveASceneLoadAndARestartLeavesNoneBehind) {
    const int prePooled = system.ChildCount();
    StopAction stop;
    // Three loops more than there are pooled sources force new ones to be made. One stop action is
    // handed to every call, and the count after the scene load shows that passing it on ends none
    // of the earlier loops.
    for (int loop = 0; loop < prePooled + 3; ++loop) {
        AudioCommands::PlayLoop(counting, stop);
    }
    engine.Templates().Define("Scenes/Empty", "<Node/>");
    Stage::Current().LoadScene("Empty");
    StepFrames();
    EXPECT_EQ(std::ssize(speakers->sounds), prePooled + 3);

    stop();
    StepFrames(2);
    StartUp();
    EXPECT_EQ(system.ChildCount(), prePooled);
    EXPECT_EQ(system.Require<ScenePoolManager>().PopOrCreate<ScenePoolObject>("Bullet"), nullptr);
    EXPECT_TRUE(Logged("PrePoolContainer do not contains prefab with tag Bullet"));
}

TEST_F(SoundTest, ControlsSoundTheirOwnClipOrTheDefaultOne) {
    // The random trigger lists the same clip twice, so its choice cannot change the expected
    // result.
    const std::pair<const char*, const char*> controls[] = {
        {R"(<Pressable audioClip="ui/buy"/>)", "ui/buy"},
        {R"(<PointerClickTrigger size="99"/>)", "ui/click"},
        {R"(<EventTrigger component="EventTriggerSingleSound" size="99">
              <Field name="triggers"><Item triggerType="PointerEnter"/></Field></EventTrigger>)",
         "ui/tick"},
        {R"(<EventTrigger component="EventTriggerRandomSound" size="99">
              <Field name="triggers"><Item triggerType="PointerUp" clips="ui/pop ui/pop"/></Field></EventTrigger>)",
         "ui/pop"},
    };
    for (const auto& [xml, clip] : controls) {
        Node& control = Show(xml);
        // Two seconds let the previous control's sound run out, since Audible has to hold exactly
        // one clip after the tap.
        Advance(2s);
        Tap(control);
        EXPECT_THAT(speakers->Audible(), ElementsAre(clip));
    }
}

}  // namespace
}  // namespace hollyfen
