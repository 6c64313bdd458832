#include "bots/Bot.h"
#include "combat/Car.h"
#include "combat/Damage.h"
#include "combat/Pawn.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "fx/AudioManager.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"
#include "support/ArenaTestContext.h"
#include "tests/engine/audio/LoopbackAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Zindar::Testing;
using Quorv::Zindar::Managers::AudioManager;

namespace {

// The real game in the test arena, heard through a loopback device: every
// world frame mixes one frame's worth of samples.
class GameAudio : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;
    static constexpr int kFramesPerTick = kRate / 60;
    static constexpr glm::vec3 kUserPlace{-20.0f, 0.0f, 0.0f};
    // away from the origin and turned from +z, so ears left where they start would not hear the sides
    static constexpr float kUserYaw = 90.0f;

    void SetUp() override {
        device = Engine::AudioDevice::OpenLoopback(kRate);
        if (!device)
            GTEST_SKIP() << "OpenAL offers no loopback device (ALC_SOFT_loopback); nothing to measure";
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
        for (int id = 0; id < arena->Manager().PlayerCount(); ++id)
            EngineOf(id).SetVolume(id == engineId ? 1.0f : 0.0f);
        Audio().PauseMusic();
        Audio().PauseAmbience();
    }

    // Runs the match for `seconds` of 60 Hz frames, mixing each.
    Level Advance(float seconds) {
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
        if (frames == 0)
            return level;
        level.left = std::sqrt(level.left / static_cast<float>(frames));
        level.right = std::sqrt(level.right / static_cast<float>(frames));
        return level;
    }

    // The level once a change has settled past the device's short fade.
    Level Settled() {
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
    EXPECT_EQ(ears->GetTransform()->Parent(), arena->PawnOf(0).GetTransform())
        << "the match put the ears on the user";
    for (int id = 1; id < arena->Manager().PlayerCount(); ++id)
        if (auto *bot = dynamic_cast<Quorv::Zindar::Players::Bot *>(&arena->Participant(id)))
            bot->SetThinking(true);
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
        Quorv::Zindar::Game::Pawn &user = PlaceUser();
        const glm::vec3 place = user.GetTransform()->Position() + c.side * user.GetTransform()->Right();
        arena->PlacePawn(1, place, kUserYaw);
        QuietAllBut(c.effect ? -1 : 1);
        Settled();
        if (c.effect)
            Audio().PlayEffect(arena->game->GetSounds().explosion, place);
        const Level level = Advance(0.3f);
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
    const Quorv::Zindar::Pooling::Pool &pool =
        *Quorv::Zindar::Managers::PoolManager::Instance()->GetPool(sfxPool);
    const std::size_t taken = pool.Taken();
    const std::size_t routines = arena->world.RunningRoutineCount();
    Audio().PlayEffect(clip, kUserPlace + glm::vec3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(pool.Taken(), taken + 1);
    // a sound never takes a place among the match's timers, so it cannot reorder them
    EXPECT_EQ(arena->world.RunningRoutineCount(), routines);
    EXPECT_GT(Advance(0.1f).Both(), kSounding);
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
    user.GetHealth().AddDamage(
        Quorv::Zindar::Game::Damage(1, Quorv::Zindar::Game::Damage::Source::Cannon, 1000.0f));
    arena->Frames(2);
    ASSERT_EQ(arena->Participant(0).CurrentState(), Quorv::Zindar::Players::Player::State::Dead);
    EXPECT_EQ(Engine::AudioListener::Active(), ears) << "still heard, not asleep in the pawn's pool";
    EXPECT_NE(ears->GetTransform()->Parent(), user.GetTransform()) << "a bot may be handed that pawn next";
}
