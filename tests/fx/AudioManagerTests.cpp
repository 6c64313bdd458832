/*
 * Checks the audio manager from two sides. The first fixture wires it by hand to a mixer and bare
 * sources, with no sound device, and reads back volumes, clips, play counts and playback times
 * after stepping the world. The second starts the real game and follows music and ambience through
 * menu, match, pause, end, retry and the return to the menu. The evidence is the state the sources
 * keep, not rendered sound, and playback time moves on only as the world is stepped.
 */
#include "app/MainMenuEntry.h"
#include "content/AudioTemplates.h"
#include "content/GameBootstrap.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "fx/AudioManager.h"
#include "match/GameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

using Quorv::Zindar::Managers::AudioManager;
namespace Managers = Quorv::Zindar::Managers;
using Zindar::Content::AudioTemplates;

namespace {

// At 1000 samples a second one sample is one millisecond, so 0.3 s is 300 zeros. Only the length
// matters: it decides when a one-shot ends and how far a playback time can run.
Engine::AudioClip Silence(const char *name, float seconds) {
    return Engine::AudioClip(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0f), 0.0f), 1000);
}

// The manager with the game's mixer and its three sources, no sound device:
// the sources keep their bookkeeping, which is what is checked.
struct AudioManagerTest : ::testing::Test {
    // The mixer comes first because the sources are routed to groups found in it. SetAuthored
    // hands everything over once the component exists; tests then drive `audio` and read `effects`
    // and `music`.
    AudioManagerTest() {
        mixer = AudioTemplates::MakeMixer();
        Engine::GameObject *object = world.CreateGameObject("AudioManager");
        AudioManager::Authored authored;
        authored.audioMixer = mixer.get();
        authored.effectsSource =
            world.CreateGameObject("Effects", &object->GetTransform())->AddComponent<Engine::AudioSource>();
        authored.musicSource =
            world.CreateGameObject("Music", &object->GetTransform())->AddComponent<Engine::AudioSource>();
        authored.ambienceSource =
            world.CreateGameObject("Ambience", &object->GetTransform())->AddComponent<Engine::AudioSource>();
        authored.effectsSource->SetOutputGroup(mixer->FindGroup(AudioTemplates::EffectsGroup));
        authored.musicSource->SetOutputGroup(mixer->FindGroup(AudioTemplates::MusicGroup));
        // Reads `saved` when it is called, not here, so a test can change the volumes after
        // construction and then call LoadPreferences. The captured `this` ties the callback to the
        // fixture's lifetime.
        authored.savedVolumes = [this] { return saved; };
        effects = authored.effectsSource;
        music = authored.musicSource;
        audio = object->AddComponent<AudioManager>();
        audio->SetAuthored(authored);
    }

    // Steps of 10 ms: 0.25 s becomes 25 frames. Rounding keeps a float product that falls just
    // under a whole number from losing a frame.
    void Seconds(float seconds) { world.RunFrames(static_cast<int>(std::lround(seconds * 100.0f)), 0.01f); }

    Engine::World world;
    std::unique_ptr<Engine::AudioMixer> mixer;
    AudioManager *audio = nullptr;
    Engine::AudioSource *effects = nullptr;
    Engine::AudioSource *music = nullptr;
    AudioManager::SavedVolumes saved;
    const Engine::AudioClip menu = Silence("menu", 10.0f);
    const Engine::AudioClip match = Silence("match", 10.0f);
    const Engine::AudioClip click = Silence("click", 0.3f);
};

} // namespace

TEST_F(AudioManagerTest, EachChannelTakesALinearVolumeAndAnswersItsDecibels) {
    constexpr float kSilence = -std::numeric_limits<float>::infinity();
    struct Case {
        float linear;
        float decibels;
        float gain; // what the channel then does to its sources
    };
    // Decibels are 20 * log10(linear) and the gain is the way back: 0.1 gives -20 dB, and
    // 10^(-20/20) is 0.1 again. Zero, negative and NaN inputs all land on minus infinity with a
    // gain of 0.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f},
        {0.5f, 20.0f * std::log10(0.5f), 0.5f}, // about -6 dB
        {0.1f, -20.0f, 0.1f},
        {0.0f, kSilence, 0.0f},                                    // silence, not a number the mixer chokes on
        {-0.25f, kSilence, 0.0f},                                  // below the slider's range
        {std::numeric_limits<float>::quiet_NaN(), kSilence, 0.0f}, // no volume at all
        {2.0f, 20.0f * std::log10(2.0f), 2.0f},                    // above it: louder, as asked
    };
    // plain functions rather than member pointers: gcc 12 with UBSan's vptr
    // check loses `this` across a call through a member pointer here
    struct Channel {
        const char *name;
        void (*set)(AudioManager &, float);
        float (*get)(const AudioManager &);
        const char *group;
    };
    const Channel channels[] = {
        {"master", [](AudioManager &a, float v) { a.SetMaster(v); }, [](const AudioManager &a) { return a.Master(); },
         AudioTemplates::MasterGroup},
        {"effects", [](AudioManager &a, float v) { a.SetEffects(v); },
         [](const AudioManager &a) { return a.Effects(); }, AudioTemplates::EffectsGroup},
        {"music", [](AudioManager &a, float v) { a.SetMusic(v); }, [](const AudioManager &a) { return a.Music(); },
         AudioTemplates::MusicGroup},
    };
    for (const Channel &channel : channels)
        for (const Case &c : cases) {
            channel.set(*audio, c.linear);
            const float decibels = channel.get(*audio);
            // Minus infinity less minus infinity is NaN, which lies within no tolerance, so
            // silence is compared exactly.
            if (std::isinf(c.decibels))
                EXPECT_EQ(decibels, c.decibels) << channel.name << " at " << c.linear;
            else
                EXPECT_NEAR(decibels, c.decibels, 1e-5f) << channel.name << " at " << c.linear;
            const Engine::AudioMixerGroup *group = mixer->FindGroup(channel.group);
            // effects and music sit under master, which the other rows leave at its last value
            audio->SetMaster(std::string_view(channel.group) == AudioTemplates::MasterGroup ? c.linear : 1.0f);
            EXPECT_NEAR(group->Gain(), c.gain, 1e-5f) << channel.name << " at " << c.linear;
        }
    EXPECT_EQ(AudioManager::LinearToDecibels(1.0f), 0.0f);
}

TEST_F(AudioManagerTest, LoadingPreferencesSetsEffectsAndMusicAndLeavesMaster) {
    // Set before loading, so finding it at about -6 dB afterwards shows that loading did not touch
    // it.
    audio->SetMaster(0.5f);
    saved.effectsVolume = 0.5f;
    saved.musicVolume = 0.25f;
    audio->LoadPreferences();
    EXPECT_NEAR(audio->Effects(), 20.0f * std::log10(0.5f), 1e-5f);
    EXPECT_NEAR(audio->Music(), 20.0f * std::log10(0.25f), 1e-5f);
    EXPECT_NEAR(audio->Master(), 20.0f * std::log10(0.5f), 1e-5f) << "the game never writes master";
}

// PlayCount tells a fresh start from a continuation, which clip and playing state cannot: it is 1
// after the first start and the repeated request, 2 after the restart and 3 after the new clip.
// The 0.02 s tolerance on times is two of the frames Seconds runs.
TEST_F(AudioManagerTest, MusicOfTheSameClipPlaysOnUnlessRestarted) {
    audio->PlayMusic(&menu, false);
    EXPECT_EQ(music->Clip(), &menu);
    EXPECT_TRUE(music->Loop());
    EXPECT_TRUE(music->IsPlaying());
    Seconds(0.5f);

    audio->PlayMusic(&menu, false);
    EXPECT_EQ(music->PlayCount(), 1u) << "the same clip is not started again";
    EXPECT_NEAR(music->Time(), 0.5f, 0.02f) << "and plays on from where it was";

    audio->PauseMusic();
    audio->PlayMusic(&menu, false);
    EXPECT_TRUE(music->IsPaused()) << "paused music stays paused";
    // The world runs on for 0.3 s while the source is paused; a clock still running would show
    // 0.8.
    Seconds(0.3f);
    EXPECT_NEAR(music->Time(), 0.5f, 0.02f);

    audio->PlayMusic(&menu, true);
    EXPECT_EQ(music->PlayCount(), 2u) << "a restart starts it again";
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Time(), 0.0f) << "from the beginning";

    // Moves the time off zero, so the 0 expected of the next clip cannot be left over from the
    // restart.
    Seconds(0.2f);
    audio->PlayMusic(&match, false);
    EXPECT_EQ(music->Clip(), &match) << "another clip takes over";
    EXPECT_EQ(music->PlayCount(), 3u);
    EXPECT_EQ(music->Time(), 0.0f);
    EXPECT_TRUE(music->Loop());

    audio->PlayMusic(nullptr, false);
    EXPECT_EQ(music->Clip(), nullptr) << "no clip: the music stops";
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioManagerTest, GlobalEffectsInARowOverlap) {
    audio->PlayGlobalEffect(&click);
    Seconds(0.1f);
    audio->PlayGlobalEffect(&click);
    EXPECT_EQ(effects->OneShotsPlaying(), 2u) << "the second does not cut the first";
    Seconds(0.25f);
    EXPECT_EQ(effects->OneShotsPlaying(), 1u) << "the first ends after its own length";
    Seconds(0.1f);
    EXPECT_EQ(effects->OneShotsPlaying(), 0u);
    audio->PlayGlobalEffect(nullptr);
    EXPECT_EQ(effects->OneShotsPlaying(), 0u);
}

namespace {

// The real game from its start-up, headless but with its music made.
struct MusicThroughTheMatchFlow : ::testing::Test {
    MusicThroughTheMatchFlow() {
        Zindar::Content::MatchSettings options;
        options.standInNickname = "Tester";
        // Short, so that the clock runs out and the post-game state is reached well inside the
        // minute Until allows.
        options.duration = 3.0f;
        options.players = 2;
        game = std::make_unique<Zindar::Content::GameBootstrap>(
            world, options, Zindar::Content::GameBootstrap::Presentation{nullptr, true});
    }

    // Frames until `done`, at most a minute of them; false when it never came.
    template <typename F> bool Until(F done) {
        // Asks before ticking, so a condition that already holds costs no frame; the check after
        // the loop covers the last tick.
        for (int frame = 0; frame < 3600; ++frame) {
            if (done()) return true;
            world.Tick(Engine::World::kHeadlessFrameTime);
        }
        return done();
    }
    Managers::GameManager &Flow() const { return *game->Manager(); }
    const Engine::AudioSource &Music() const { return *AudioManager::Instance()->MusicSource(); }
    const Engine::AudioSource &Ambience() const { return *AudioManager::Instance()->AmbienceSource(); }
    bool In(Managers::GameManager::State state) const { return Flow().CurrentState() == state; }

    Engine::World world;
    std::unique_ptr<Zindar::Content::GameBootstrap> game;
};

} // namespace

// One long run, in which each step starts from the state the last one left. Scene changes may take
// frames, so Until waits for the new state before the sources are read, and an ASSERT ends the
// test if it never comes.
TEST_F(MusicThroughTheMatchFlow, MenuMatchAndEndEachHaveTheirMusic) {
    using State = Managers::GameManager::State;
    const Zindar::Content::Sounds &sounds = game->GetSounds();
    ASSERT_TRUE(Zindar::App::EnterMainMenu(world, *game)) << "up to the menu, a car chosen";
    EXPECT_EQ(Music().Clip(), sounds.mainMenuMusic);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FALSE(Ambience().IsPlaying()) << "no arena, no crowd";

    Flow().LoadGameScene();
    ASSERT_TRUE(Until([&] { return In(State::Game); }));
    EXPECT_EQ(Music().Clip(), sounds.gameplayMusic);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Ambience().Clip(), sounds.ambience);
    EXPECT_TRUE(Ambience().IsPlaying());

    Flow().Pause();
    EXPECT_TRUE(Music().IsPaused()) << "the pause holds the music with the other channels";
    EXPECT_TRUE(Ambience().IsPaused());
    Flow().Resume();
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Ambience().IsPlaying());

    ASSERT_TRUE(Until([&] { return In(State::PostGame); }));
    EXPECT_TRUE(Music().IsPaused()) << "time's up: the music stops for the end sounds";
    // The retry plays the same clip as before, so the clip alone cannot show a new start. The
    // count is taken while the music is still paused at the end and must rise by exactly one.
    const std::size_t starts = Music().PlayCount();
    Flow().ReloadGame();
    ASSERT_TRUE(Until([&] { return In(State::Game); }));
    EXPECT_EQ(Music().Clip(), sounds.gameplayMusic);
    EXPECT_EQ(Music().PlayCount(), starts + 1) << "a retry starts the match music again";
    EXPECT_TRUE(Music().IsPlaying());

    Flow().LoadMainMenuScene();
    ASSERT_TRUE(Until([&] { return In(State::MainMenu) && world.Scenes().IsSceneLoaded("MainMenu"); }));
    EXPECT_EQ(Music().Clip(), sounds.mainMenuMusic);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FALSE(Ambience().IsPlaying()) << "the crowd stays in the arena";
}
