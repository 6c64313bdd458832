/*
 * Measures the game's sound as it would be heard, by rendering it through an OpenAL loopback
 * device and comparing the levels of the samples. The first fixture runs a match in the test
 * arena: a test places pawns, mutes what it does not want, then advances the world, with one
 * tick's worth of mixing after each tick. The second starts the game with a saved music volume and
 * records the menu's first second. In both, the device is opened before the game exists and closed
 * after it is gone, and tests are skipped where no loopback device is offered.
 */
#include "bots/Bot.h"
#include "combat/Car.h"
#include "combat/Damage.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "fx/AudioManager.h"
#include "match/GameManager.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"
#include "support/ArenaTestContext.h"
#include "tests/engine/audio/LoopbackAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Zindar::Testing;
using Quorv::Zindar::Managers::AudioManager;

namespace {

// The real game in the test arena, heard through a loopback device: every
// world frame mixes one frame's worth of samples.
class GameAudio : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;
    // 48000 / 60 is 800 sample frames a tick, or 1600 floats with both ears interleaved. Sound and
    // game time stay in step only while this matches the world's frame time.
    static constexpr int kFramesPerTick = kRate / 60;
    static constexpr glm::vec3 kUserPlace{-20.0f, 0.0f, 0.0f};
    // away from the origin and turned from +z, so ears left where they start would not hear the sides
    static constexpr float kUserYaw = 90.0f;

    void SetUp() override {
        device = Engine::AudioDevice::OpenLoopback(kRate);
        if (!device) GTEST_SKIP() << "OpenAL offers no loopback device (ALC_SOFT_loopback); nothing to measure";
        ArenaTestContext::Options options;
        options.players = 2;
        options.music = true;
        arena = std::make_unique<ArenaTestContext>(options);
    }

    void TearDown() override {
        arena.reset(); // sources hand their voices back before the device closes
        device.reset();
    }

    AudioManager &Audio() const { return *AudioManager::Instance(); }
    Engine::AudioSource &EngineOf(int id) const {
        return *arena->PawnOf(id).GetCar()->GetGameObject()->GetComponent<Engine::AudioSource>();
    }

    // The user's pawn where the test wants it, the listener put on it as the
    // match flow does when the user spawns.
    Quorv::Zindar::Game::Pawn &PlaceUser() {
        Quorv::Zindar::Game::Pawn &user = arena->PlacePawn(0, kUserPlace, kUserYaw);
        arena->Manager().Seams().attachListenerTo(user.GetTransform());
        return user;
    }

    // Only what a test listens to: one engine at most, music and ambience off.
    void QuietAllBut(int engineId) {
        // The engines are turned down to 0, not stopped, while music and ambience stay paused
        // until a test unpauses them. An id that no participant has, such as -1, mutes all the
        // engines.
        for (int id = 0; id < arena->Manager().PlayerCount(); ++id)
            EngineOf(id).SetVolume(id == engineId ? 1.0f : 0.0f);
        Audio().PauseMusic();
        Audio().PauseAmbience();
    }

    // Runs the match for `seconds` of 60 Hz frames, mixing each.
    Level Advance(float seconds) {
        // For 0.05 s this is 3 ticks and 4800 floats. Each tick comes before its render, so what
        // the game changes in a tick can be heard in that tick's samples. left and right first
        // gather squares and then become the root mean square of each ear; with zero ticks the
        // early return avoids dividing by zero.
        const int ticks = static_cast<int>(std::lround(seconds * 60.0f));
        mix.assign(static_cast<std::size_t>(ticks * kFramesPerTick * 2), 0.0f);
        for (int i = 0; i < ticks; ++i) {
            arena->world.Tick(Engine::World::kHeadlessFrameTime);
            device->Render(mix.data() + static_cast<std::size_t>(i * kFramesPerTick * 2), kFramesPerTick);
        }
        Level level;
        const std::size_t frames = mix.size() / 2;
        for (std::size_t i = 0; i < frames; ++i) {
            level.left += mix[2 * i] * mix[2 * i];
            level.right += mix[2 * i + 1] * mix[2 * i + 1];
        }
        if (frames == 0) return level;
        level.left = std::sqrt(level.left / static_cast<float>(frames));
        level.right = std::sqrt(level.right / static_cast<float>(frames));
        return level;
    }

    // The level once a change has settled past the device's short fade.
    Level Settled() {
        // Three ticks are thrown away, since the next Advance overwrites the mix, and the twelve
        // after them are measured. A call therefore also moves the match on by a quarter of a
        // second.
        Advance(0.05f);
        return Advance(0.2f);
    }

    std::unique_ptr<Engine::AudioDevice> device;
    std::unique_ptr<ArenaTestContext> arena;
    std::vector<float> mix; // interleaved left, right of the last Advance
};

} // namespace

TEST_F(GameAudio, AMatchSoundsWithEveryEnginePositionalAndInTheEffectsChannel) {
    const Engine::AudioListener *ears = Engine::AudioListener::Active();
    ASSERT_NE(ears, nullptr);
    EXPECT_EQ(ears->GetTransform()->Parent(), arena->PawnOf(0).GetTransform()) << "the match put the ears on the user";
    for (int id = 1; id < arena->Manager().PlayerCount(); ++id)
        if (auto *bot = dynamic_cast<Quorv::Zindar::Players::Bot *>(&arena->Participant(id))) bot->SetThinking(true);
    EXPECT_GT(Advance(3.0f).Both(), kSounding) << "music, ambience and engines of a running match";
    ASSERT_NE(Audio().EffectsGroup(), nullptr);
    for (int id = 0; id < arena->Manager().PlayerCount(); ++id) {
        const Engine::AudioSource &engine = EngineOf(id);
        EXPECT_TRUE(engine.IsPlaying()) << "participant " << id;
        EXPECT_TRUE(engine.Spatial()) << "participant " << id;
        EXPECT_EQ(engine.OutputGroup(), Audio().EffectsGroup()) << "participant " << id;
    }
}

TEST_F(GameAudio, ChannelsAndTheMatchPauseSilenceWhatIsRoutedThroughThem) {
    PlaceUser();
    QuietAllBut(0);
    // The engine is shown to sound first; without that, the silence after the mute could come from
    // a source that never played.
    EXPECT_GT(Settled().Both(), kSounding) << "the user's engine alone";
    Audio().SetEffects(0.0f);
    EXPECT_LT(Settled().Both(), kSilent) << "muting effects silences the engine";
    Audio().UnPauseMusic();
    EXPECT_GT(Settled().Both(), kSounding) << "music plays on with effects muted";
    Audio().SetMusic(0.0f);
    EXPECT_LT(Settled().Both(), kSilent) << "and falls silent in its own channel";

    Audio().SetEffects(1.0f);
    Audio().SetMusic(1.0f);
    Audio().UnPauseAmbience();
    EXPECT_GT(Settled().Both(), kSounding) << "both channels back";
    Audio().SetMaster(0.0f);
    EXPECT_LT(Settled().Both(), kSilent) << "master is above both";
    Audio().SetMaster(1.0f);

    // Engine, music and ambience are all let through again here, so one of them playing on at an
    // audible level would break the silence expected of the pause.
    arena->Manager().Pause();
    EXPECT_LT(Settled().Both(), kSilent) << "a paused match pauses the engines with the channels";
    arena->Manager().Resume();
    EXPECT_GT(Settled().Both(), kSounding) << "and resumes them";
}

TEST_F(GameAudio, SoundsAreHeardOnTheirSideOfTheUsersPawn) {
    struct Case {
        const char *what;
        float side;  // metres along the user's right
        bool effect; // a positional one-shot rather than the other car's engine
    };
    const Case cases[] = {
        {"a car on the right", 15.0f, false},
        {"a car on the left", -15.0f, false},
        {"an effect on the right", 10.0f, true},
        {"an effect on the left", -10.0f, true},
    };
    for (const Case &c : cases) {
        // A row takes 1.55 s of match time, so both pawns are put back each time in case they have
        // moved.
        Quorv::Zindar::Game::Pawn &user = PlaceUser();
        // Measured along the user's own right, not a world axis, so the signs hold for whatever
        // yaw the user is given: 15 is fifteen metres to the right, -15 the same to the left.
        const glm::vec3 place = user.GetTransform()->Position() + c.side * user.GetTransform()->Right();
        arena->PlacePawn(1, place, kUserYaw);
        // For an effect the other car still stands at `place` but is muted, so its engine cannot
        // be mistaken for the explosion.
        QuietAllBut(c.effect ? -1 : 1);
        Settled();
        if (c.effect) Audio().PlayEffect(arena->game->GetSounds().explosion, place);
        const Level level = Advance(0.3f);
        // The ear on the sound's side must have more than twice the level of the other, about 6
        // dB. The separate check against kSounding keeps near silence in both ears from passing on
        // the ratio alone.
        const float near = c.side > 0.0f ? level.right : level.left;
        const float far = c.side > 0.0f ? level.left : level.right;
        EXPECT_GT(near, kSounding) << c.what;
        EXPECT_GT(near, 2.0f * far) << c.what;
        Advance(1.0f); // an effect plays out before the next row listens
    }
}

TEST_F(GameAudio, APositionalEffectEndsWithItsClipAndItsObjectGoesBackToThePool) {
    PlaceUser();
    QuietAllBut(-1);
    Settled();
    const Engine::AudioClip *clip = arena->game->GetSounds().pickup;
    const Engine::Prefab *sfx = arena->game->PrefabNamed("SfxObject");
    ASSERT_NE(sfx, nullptr) << "positional effects need their pooled sound object";
    const int sfxPool = sfx->Asset(arena->world)->GetComponent<Quorv::Zindar::Pooling::PoolObject>()->Id();
    const Quorv::Zindar::Pooling::Pool &pool = *Quorv::Zindar::Managers::PoolManager::Instance()->GetPool(sfxPool);
    // Both counts are taken just before the effect and compared as differences, since the match
    // may hold sound objects and routines of its own.
    const std::size_t taken = pool.Taken();
    const std::size_t routines = arena->world.RunningRoutineCount();
    Audio().PlayEffect(clip, kUserPlace + glm::vec3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(pool.Taken(), taken + 1);
    // a sound never takes a place among the match's timers, so it cannot reorder them
    EXPECT_EQ(arena->world.RunningRoutineCount(), routines);
    EXPECT_GT(Advance(0.1f).Both(), kSounding);
    // The check above already used 0.1 s of the clip, so it is over by about that much when this
    // call ends; a looping sound would still be heard in the next 0.1 s.
    Advance(clip->Length());
    EXPECT_LT(Advance(0.1f).Both(), kSilent) << "the clip played once";
    EXPECT_EQ(pool.Taken(), taken) << "its object is back";
}

TEST_F(GameAudio, TheEarsRideTheUsersPawnAndLeaveItWhenItDies) {
    Quorv::Zindar::Game::Pawn &user = PlaceUser();
    arena->Frames(1);
    const Engine::AudioListener *ears = Engine::AudioListener::Active();
    ASSERT_NE(ears, nullptr);
    EXPECT_EQ(ears->GetTransform()->Parent(), user.GetTransform());
    user.GetHealth().AddDamage(Quorv::Zindar::Game::Damage(1, Quorv::Zindar::Game::Damage::Source::Cannon, 1000.0f));
    arena->Frames(2);
    ASSERT_EQ(arena->Participant(0).CurrentState(), Quorv::Zindar::Players::Player::State::Dead);
    EXPECT_EQ(Engine::AudioListener::Active(), ears) << "still heard, not asleep in the pawn's pool";
    EXPECT_NE(ears->GetTransform()->Parent(), user.GetTransform()) << "a bot may be handed that pawn next";
}

TEST_F(GameAudio, EveryEngineLoopPausesAndResumesWithTheMatchWhereItWas) {
    const int players = arena->Manager().PlayerCount();
    // Playing again after the resume does not show that a loop went on, as a restarted one would
    // play as well. The play counts noted before the pause tell the two apart.
    std::vector<std::size_t> starts;
    for (int id = 0; id < players; ++id) {
        ASSERT_TRUE(EngineOf(id).IsPlaying()) << "participant " << id;
        starts.push_back(EngineOf(id).PlayCount());
    }
    arena->Manager().Pause();
    arena->Frames(10);
    for (int id = 0; id < players; ++id) EXPECT_TRUE(EngineOf(id).IsPaused()) << "participant " << id;
    arena->Manager().Resume();
    for (int id = 0; id < players; ++id) {
        EXPECT_TRUE(EngineOf(id).IsPlaying()) << "participant " << id;
        EXPECT_EQ(EngineOf(id).PlayCount(), starts[static_cast<std::size_t>(id)]) << "resumed, not restarted";
    }
}

TEST_F(GameAudio, ThePauseOfThePlayersSilencesTheEnginesAndLeavesTheMusicToTheMatchFlow) {
    PlaceUser();
    QuietAllBut(0);
    Audio().UnPauseMusic();
    const float both = Settled().Both();
    ASSERT_GT(both, kSounding);
    // every player on a car listens to the match's pause event; the music is no player
    arena->Manager().onPauseGameEvent.Raise();
    const float musicAlone = Settled().Both();
    EXPECT_GT(musicAlone, kSounding) << "the music plays on";
    EXPECT_LT(musicAlone, both) << "without the engine";
    // The music stays paused from here on, so the sound that returns after the resume event is the
    // engine's.
    Audio().PauseMusic();
    EXPECT_LT(Settled().Both(), kSilent) << "the engine is paused, not just quiet";
    arena->Manager().onResumeGameEvent.Raise();
    EXPECT_GT(Settled().Both(), kSounding) << "and comes back with the resume";
}

namespace {

// The game from its start-up, heard through a loopback device, with a
// preferences document saved before it starts.
struct MenuMusic : ::testing::Test {
    static constexpr int kRate = 48000;
    static constexpr int kFramesPerTick = kRate / 60;

    void SetUp() override {
        device = Engine::AudioDevice::OpenLoopback(kRate);
        if (!device) GTEST_SKIP() << "OpenAL offers no loopback device (ALC_SOFT_loopback); nothing to measure";
    }

    struct Heard {
        int menuFrame = -1;             // the first frame with the menu scene loaded
        int musicFrame = -1;            // the first frame the menu music sounds in
        // Negative means no voice was found; 0 is a real gain, that of music playing silently.
        float gainAtFirstSound = -1.0f; // of the device voice playing the menu music
        float musicDecibels = 0.0f;
        std::vector<float> mix; // the menu's first second, interleaved left, right
    };

    Heard StartWithMusicVolume(float musicVolume) {
        // A folder for each volume, such as one ending in 0.250000, emptied first so that nothing
        // from an earlier run is left in it.
        const std::filesystem::path folder =
            std::filesystem::path(::testing::TempDir()) / ("zindar-menu-music-" + std::to_string(musicVolume));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of the statement, so the document is
        // written out before the game below starts.
        std::ofstream(folder / "preferences.sav")
            << R"({"MusicVolume":)" << musicVolume
            << R"(,"EffectsVolume":1,"PostProcessEnabled":true,"QualityLevel":2})";
        Heard heard;
        {
            Engine::Random::Seed(5); // every start plays the same menu, so the mixes can be subtracted
            Engine::World world;
            Zindar::Content::MatchSettings options;
            options.standInNickname = "Tester";
            options.dataFolder = folder.string();
            Zindar::Content::GameBootstrap game(world, options, {nullptr, true});
            std::vector<float> mix(static_cast<std::size_t>(kFramesPerTick * 2));
            int menuFrames = 0;
            // Up to 600 frames in all, ending early after 60 with the menu loaded: 60 x 1600 is
            // 96000 floats in heard.mix. If the menu never loads, menuFrame stays -1 and the mix
            // stays empty.
            for (int frame = 0; frame < 600 && menuFrames < 60; ++frame) {
                world.Tick(Engine::World::kHeadlessFrameTime);
                device->Render(mix.data(), kFramesPerTick);
                // Looked up before the menu check below, because the music may start while the
                // menu scene is not yet loaded, and the first gain is the one that shows whether
                // the stored volume was applied in time.
                const float gain = GainOfVoicePlaying(*game.GetSounds().mainMenuMusic);
                if (heard.musicFrame < 0 && gain >= 0.0f) {
                    heard.musicFrame = frame;
                    heard.gainAtFirstSound = gain;
                    heard.musicDecibels = AudioManager::Instance()->Music();
                }
                if (!world.Scenes().IsSceneLoaded("MainMenu")) continue;
                if (menuFrames++ == 0) heard.menuFrame = frame;
                heard.mix.insert(heard.mix.end(), mix.begin(), mix.end());
            }
        } // the game's sources hand their voices back before the next start
        std::filesystem::remove_all(folder);
        return heard;
    }

    // The gain OpenAL was given for the voice that plays `clip`; -1 when none does.
    float GainOfVoicePlaying(const Engine::AudioClip &clip) {
        // A stopped voice can still have its buffer attached, so both state and buffer must match.
        // The first match is taken, and a gain of 0 is an answer, not a miss.
        const ALint buffer = static_cast<ALint>(device->BufferInternal(clip));
        for (int voice = 0; voice < device->VoiceCount(); ++voice) {
            const ALuint source = device->VoiceSourceInternal(voice);
            ALint state = 0;
            ALint bound = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            alGetSourcei(source, AL_BUFFER, &bound);
            if (state != AL_PLAYING || bound != buffer) continue;
            ALfloat gain = -1.0f;
            alGetSourcef(source, AL_GAIN, &gain);
            return gain;
        }
        return -1.0f;
    }

    void TearDown() override { device.reset(); }

    std::unique_ptr<Engine::AudioDevice> device;
};

} // namespace

TEST_F(MenuMusic, AStoredMusicVolumeIsHeardFromTheMenusFirstFrame) {
    const Heard silent = StartWithMusicVolume(0.0f);
    const Heard full = StartWithMusicVolume(1.0f);
    const Heard quarter = StartWithMusicVolume(0.25f);
    ASSERT_GE(quarter.menuFrame, 0) << "the menu loaded";
    ASSERT_GE(quarter.musicFrame, 0) << "its music played";
    EXPECT_LE(quarter.musicFrame, quarter.menuFrame) << "the music is there when the menu is";
    EXPECT_NEAR(quarter.gainAtFirstSound, 0.25f, 1e-4f) << "a quarter from its first sample";
    EXPECT_NEAR(quarter.musicDecibels, 20.0f * std::log10(0.25f), 1e-4f);
    EXPECT_NEAR(full.gainAtFirstSound, 1.0f, 1e-4f);
    // Also fails if no voice played, as the gain would then be -1: silence has to come from the
    // volume, not from missing music.
    EXPECT_EQ(silent.gainAtFirstSound, 0.0f) << "a stored 0 is silence";

    // the menu sounds the same but for its music, so a mix less the silent one is the music alone
    ASSERT_EQ(full.menuFrame, silent.menuFrame);
    ASSERT_EQ(quarter.menuFrame, silent.menuFrame);
    ASSERT_EQ(full.mix.size(), silent.mix.size());
    ASSERT_EQ(quarter.mix.size(), silent.mix.size());
    double fullMusic = 0.0;
    double quarterMusic = 0.0;
    for (std::size_t i = 0; i < silent.mix.size(); ++i) {
        fullMusic += std::pow(full.mix[i] - silent.mix[i], 2.0);
        quarterMusic += std::pow(quarter.mix[i] - silent.mix[i], 2.0);
    }
    const double frames = static_cast<double>(silent.mix.size());
    ASSERT_GT(std::sqrt(fullMusic / frames), kSounding) << "the menu has music";
    // Power goes with the square of the gain, so a quarter of the amplitude gives a sixteenth of
    // the summed squares, and the root brings back 0.25. The assertion above also rules out
    // dividing by zero.
    EXPECT_NEAR(std::sqrt(quarterMusic / fullMusic), 0.25, 0.005) << "heard at a quarter over the whole first second";
}
