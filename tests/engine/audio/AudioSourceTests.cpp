/*
 * Checks the time, the play state and the one-shot pool that a source keeps by itself, with no
 * sound rendered. Each test builds a world with one source, starts clips and steps the world with
 * RunFrames, where 60 frames make one second. The expected values follow from frame counts and
 * clip lengths alone, so the clips can be silent.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::AudioClip;
using Engine::AudioSource;

// No device is open here, as in headless runs: sources keep time on the main
// loop and nothing else.
namespace {

// Only the length matters here: half a second becomes 22050 samples, and a fraction of a sample is
// cut off.
AudioClip Silence(const char *name, float seconds) {
    return AudioClip(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100.0f), 0.0f));
}

// The world is declared first because the source's initializer uses it, and the source pointer is
// good only while that world lives. Building a new one for each run starts time and play count
// from zero.
struct HeadlessAudio {
    Engine::World world;
    AudioSource *source = world.CreateGameObject("speaker")->AddComponent<AudioSource>();

    HeadlessAudio() { EXPECT_EQ(Engine::AudioDevice::Current(), nullptr) << "no test leaves a device open"; }
};

} // namespace

TEST(AudioSourceBookkeeping, APlainClipEndsAtItsLengthAndALoopWrapsRound) {
    const AudioClip clip = Silence("half", 0.5f);
    for (bool loop : {false, true}) {
        HeadlessAudio audio;
        audio.source->SetClip(&clip);
        audio.source->SetLoop(loop);
        audio.source->Play();
        audio.world.RunFrames(24); // 0.4 s
        EXPECT_TRUE(audio.source->IsPlaying());
        EXPECT_NEAR(audio.source->Time(), 0.4f, 1e-4f);
        // At 0.6 s the half-second clip is 0.1 s past its end: the plain one has stopped, and the
        // loop stands at 0.1.
        audio.world.RunFrames(12); // 0.6 s
        EXPECT_EQ(audio.source->IsPlaying(), loop);
        if (loop) {
            EXPECT_NEAR(audio.source->Time(), 0.1f, 1e-4f) << "wrapped once";
        }
        // Going round a loop is not a new play, so the count stays at one in both runs.
        EXPECT_EQ(audio.source->PlayCount(), 1u);
    }
}

TEST(AudioSourceBookkeeping, PauseHoldsTimeAndOneShotsAndStopClearsEverything) {
    const AudioClip music = Silence("music", 10.0f);
    const AudioClip shot = Silence("shot", 0.25f);
    HeadlessAudio audio;
    AudioSource &source = *audio.source;
    source.SetClip(&music);
    source.Play();
    source.PlayOneShot(&shot);
    // Six frames are 0.1 s, which leaves 0.15 s of the shot.
    audio.world.RunFrames(6);
    source.Pause();
    // A whole second, far more than the shot has left, so it would have ended if pausing did not
    // hold it.
    audio.world.RunFrames(60);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_NEAR(source.Time(), 0.1f, 1e-4f) << "paused time does not run";
    EXPECT_EQ(source.OneShotsPlaying(), 1u) << "nor does a paused shot";

    source.UnPause();
    audio.world.RunFrames(12); // the shot's last 0.15 s, and a little
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.OneShotsPlaying(), 0u);

    // The earlier shot has ended by now, so a new one is needed to show that Stop clears shots as
    // well as the clip.
    source.PlayOneShot(&shot);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(source.OneShotsPlaying(), 0u);
}

TEST(AudioSourceBookkeeping, OneShotsGiveWayAtTheOldestWhenThePoolIsFull) {
    const AudioClip shortShot = Silence("short", 0.2f);
    const AudioClip longShot = Silence("long", 1.0f);
    HeadlessAudio audio;
    AudioSource &source = *audio.source;
    source.PlayOneShot(&shortShot); // the oldest; gives way first
    // One frame makes the short shot older than the rest by time as well as by order.
    audio.world.RunFrames(1);
    for (std::size_t i = 1; i < AudioSource::kMaxOneShots; ++i) source.PlayOneShot(&longShot);
    EXPECT_EQ(source.OneShotsPlaying(), AudioSource::kMaxOneShots);
    source.PlayOneShot(&longShot);
    EXPECT_EQ(source.OneShotsPlaying(), AudioSource::kMaxOneShots) << "never more than the pool";
    // Half a second is past the short shot's 0.2 s. Had a long one been replaced instead, the
    // short one would have ended and the count would be one lower.
    audio.world.RunFrames(30); // the short shot would have ended by now
    EXPECT_EQ(source.OneShotsPlaying(), AudioSource::kMaxOneShots) << "it was the one replaced";
    // Together with the 30 frames before, this is 61, one more than the 60 a one-second shot
    // lasts, so rounding in the summed time cannot keep a shot alive.
    audio.world.RunFrames(31);
    EXPECT_EQ(source.OneShotsPlaying(), 0u);
}

TEST(AudioSourceBookkeeping, PitchRunsTheClipFasterAndBadValuesAreClamped) {
    const AudioClip hum = Silence("hum", 1.0f);
    HeadlessAudio audio;
    AudioSource &source = *audio.source;
    source.SetClip(&hum);
    source.SetPitch(2.0f);
    source.Play();
    // At double pitch the clip advances 0.5 s in these 0.25 s.
    audio.world.RunFrames(15); // 0.25 s of real time
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    audio.world.RunFrames(15);
    EXPECT_FALSE(source.IsPlaying()) << "a one-second clip is done in half a second at double rate";

    struct Case {
        float pitch, kept;
    };
    // Zero and negative pitches both go to the lower bound. NaN compares false with every number,
    // so a plain range check would let it through; it must become 1.0. The last row shows that a
    // value in range is kept as given.
    const Case cases[] = {{0.0f, AudioSource::kMinPitch},
                          {-3.0f, AudioSource::kMinPitch},
                          {100.0f, AudioSource::kMaxPitch},
                          {std::nanf(""), 1.0f},
                          {1.25f, 1.25f}};
    for (const Case &c : cases) {
        source.SetPitch(c.pitch);
        EXPECT_FLOAT_EQ(source.Pitch(), c.kept) << "asked for " << c.pitch;
    }
}

TEST(AudioSourceBookkeeping, DisablingTheObjectStopsItAndAListenerNeedsNoDevice) {
    const AudioClip clip = Silence("clip", 1.0f);
    HeadlessAudio audio;
    auto *listener = audio.world.CreateGameObject("ears")->AddComponent<Engine::AudioListener>();
    EXPECT_TRUE(listener->IsActive());
    audio.source->SetClip(&clip);
    audio.source->SetLoop(true);
    audio.source->Play();
    audio.world.RunFrames(3);
    // No frame runs before the checks, so disabling must stop the source within the call itself.
    // The clip loops, so it cannot have ended by itself.
    audio.source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(audio.source->IsPlaying());
    // This is the only listener in the world, so disabling it must leave no active one.
    listener->GetGameObject()->SetActive(false);
    EXPECT_EQ(Engine::AudioListener::Active(), nullptr);
}
