/*
 * Measures what is heard when sources play, pause, loop, overlap, move, change pitch or pass
 * through mixer groups. Each test sets up sources, lets 0.05 s or more pass where a change has to
 * settle, then takes a level over a further stretch. Most expectations are ratios to a level
 * measured in the same test, so they do not depend on the absolute loudness of the test tones.
 * Sources added earlier stay in the world, so they are stopped before another one is measured
 * alone.
 */
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/LoopbackAudio.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Zindar::Testing;
using Engine::AudioSource;

namespace {

// Sign changes of the left channel per second: twice the frequency heard.
float ZeroCrossingsPerSecond(const std::vector<float> &mix, int rate) {
    int crossings = 0;
    // Samples are interleaved left and right, so a step of two stays on the left channel. Zero
    // counts as positive, so touching zero from above is no crossing.
    for (std::size_t i = 2; i < mix.size(); i += 2) crossings += (mix[i - 2] < 0.0f) != (mix[i] < 0.0f) ? 1 : 0;
    // Half the sample count is the number of frames, which must not be zero. For 0.5 s of a 200 Hz
    // tone, 200 crossings over half a second give 400.
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(mix.size() / 2);
}

} // namespace

using AudioMix = LoopbackAudioTest;

TEST_F(AudioMix, PlayingSoundsAndPausingOrStoppingFallsSilent) {
    struct Case {
        const char *what;
        std::function<void(AudioSource &)> act;
        bool sounding;
    };
    const Case cases[] = {
        {"left playing", [](AudioSource &) {}, true},
        {"paused", [](AudioSource &s) { s.Pause(); }, false},
        {"paused, then resumed",
         [](AudioSource &s) {
             s.Pause();
             s.UnPause();
         },
         true},
        {"stopped", [](AudioSource &s) { s.Stop(); }, false},
        {"stopped, then played again",
         [](AudioSource &s) {
             s.Stop();
             s.Play();
         },
         true},
    };
    // Each case uses only about 0.25 s of the clip, so silence can never come from the tone
    // running out.
    const Engine::AudioClip tone = Tone("tone", 2.0f);
    for (const Case &c : cases) {
        AudioSource &source = AddSource(c.what);
        source.SetClip(&tone);
        source.Play();
        // Checked first so that a silent result below is the work of the action and not of a
        // source that never started.
        EXPECT_GT(Advance(0.1f).Both(), kSounding) << c.what << ": it plays before the action";
        c.act(source);
        Advance(0.05f); // whatever fade the device applies
        const float level = Advance(0.1f).Both();
        if (c.sounding)
            EXPECT_GT(level, kSounding) << c.what;
        else
            EXPECT_LT(level, kSilent) << c.what;
        source.Stop();
        Advance(0.05f);
    }
}

TEST_F(AudioMix, APausedSourceHoldsItsOneShotsTooAndResumesThemWhereTheyWere) {
    const Engine::AudioClip shot = Tone("shot", 0.3f);
    AudioSource &effects = AddSource("effects");
    effects.PlayOneShot(&shot);
    Advance(0.1f);
    effects.Pause();
    Advance(0.05f);
    // The wait is longer than the 0.2 s the shot has left, so a shot that secretly kept running
    // would be over before the resume.
    EXPECT_LT(Advance(0.5f).Both(), kSilent) << "a paused one-shot does not sound";
    effects.UnPause();
    EXPECT_GT(Advance(0.1f).Both(), kSounding) << "it resumes: 0.2 s of it were left";
    // With the 0.1 s just measured this makes 0.3 s since the resume, more than the 0.2 s that
    // remained.
    Advance(0.2f);
    EXPECT_LT(Advance(0.1f).Both(), kSilent) << "and ends when its remaining length has played";
}

TEST_F(AudioMix, ALoopingSourceKeepsSoundingPastItsClipAndAPlainOneEnds) {
    const Engine::AudioClip tone = Tone("blip", 0.2f);
    for (bool loop : {true, false}) {
        AudioSource &source = AddSource(loop ? "looping" : "once");
        source.SetClip(&tone);
        source.SetLoop(loop);
        source.Play();
        Advance(0.5f); // two and a half lengths
        const float level = Advance(0.1f).Both();
        if (loop) {
            EXPECT_GT(level, kSounding) << "a loop goes round";
            EXPECT_TRUE(source.IsPlaying());
        } else {
            EXPECT_LT(level, kSilent) << "a plain clip has ended";
            EXPECT_FALSE(source.IsPlaying());
        }
        source.Stop();
        // Read straight after Stop with no frame between, so the looping source must return its
        // voice at once.
        EXPECT_EQ(device->VoicesInUse(), 0) << (loop ? "looping" : "once") << ": every voice went back";
    }
}

TEST_F(AudioMix, OneShotsOverlapAndTheirPoolHoldsTheNewestWithoutLeakingVoices) {
    // The pitches differ on purpose: two equal tones in step would double the level instead of
    // raising it by about 1.41.
    const Engine::AudioClip low = Tone("low", 1.0f, 440.0f);
    const Engine::AudioClip high = Tone("high", 1.0f, 660.0f);
    AudioSource &effects = AddSource("effects");
    effects.PlayOneShot(&low);
    const float one = Advance(0.1f).Both();
    effects.PlayOneShot(&high);
    const float two = Advance(0.1f).Both();
    EXPECT_EQ(effects.OneShotsPlaying(), 2u);
    // two tones of equal level at different pitches add in power
    EXPECT_NEAR(two / one, std::sqrt(2.0f), 0.15f) << "both shots are heard at once";

    // Two shots are already playing, so this asks for six more than the pool can hold.
    for (std::size_t i = 0; i < AudioSource::kMaxOneShots + 4; ++i) effects.PlayOneShot(&low);
    Advance(1.0f / 60.0f);
    EXPECT_EQ(effects.OneShotsPlaying(), AudioSource::kMaxOneShots);
    EXPECT_EQ(device->VoicesInUse(), static_cast<int>(AudioSource::kMaxOneShots)) << "one voice per shot, reused";
    // Longer than the one-second clip, so even the shots started last have ended.
    Advance(1.2f);
    EXPECT_EQ(effects.OneShotsPlaying(), 0u);
    EXPECT_EQ(device->VoicesInUse(), 0) << "shots that played out give their voices back";
}

TEST_F(AudioMix, DistanceFadesSpatialSourcesAndTheListenerFollowsItsTransform) {
    const Engine::AudioClip hum = Tone("hum", 2.0f);
    // Adds a fresh source at the given place, measures it alone and stops it, so that calls do not
    // mix with each other.
    auto levelOf = [&](glm::vec3 position, bool spatial) {
        AudioSource &source = AddSource("probe", position, spatial);
        source.SetClip(&hum);
        source.SetLoop(true);
        source.Play();
        Advance(0.05f);
        const float level = Advance(0.1f).Both();
        source.Stop();
        return level;
    };
    const float near = levelOf({0.0f, 0.0f, 2.0f}, true);
    const float far = levelOf({0.0f, 0.0f, 60.0f}, true);
    EXPECT_GT(near, kSounding);
    EXPECT_GT(far, kSilent) << "far is quieter, not gone";
    // Full volume reaches five metres, so the source at 2 m is not reduced, while at 60 m the gain
    // is 5/60, about a twelfth. A factor of four leaves a wide margin.
    EXPECT_GT(near, 4.0f * far) << "inverse distance past the five metres of full volume";
    EXPECT_NEAR(levelOf({0.0f, 0.0f, 60.0f}, false), near, 0.05f * near)
        << "a non-spatial source plays at the listener wherever it is";

    // Moving to 58 leaves two metres to the source at 60, within the range of full volume, so the
    // level must match the near one.
    listener->GetTransform()->SetPosition({0.0f, 0.0f, 58.0f});
    EXPECT_NEAR(levelOf({0.0f, 0.0f, 60.0f}, true), near, 0.05f * near) << "the listener moved next to it";
}

TEST_F(AudioMix, ASourceOnTheListenersRightIsLouderOnTheRight) {
    struct Case {
        float listenerYaw; // degrees; positive turns forward towards right
        glm::vec3 source;
        bool louderRight;
        const char *meaning;
    };
    const Case cases[] = {
        {0.0f, {3.0f, 0.0f, 0.0f}, true, "+x is right of a listener facing +z"},
        {0.0f, {-3.0f, 0.0f, 0.0f}, false, "-x is left"},
        {180.0f, {3.0f, 0.0f, 0.0f}, false, "turned around, +x is on the left"},
        {90.0f, {0.0f, 0.0f, -3.0f}, true, "facing +x, -z is on the right"},
    };
    const Engine::AudioClip hum = Tone("hum", 2.0f);
    for (const Case &c : cases) {
        // The angle is set outright for each case, so the turns do not add up from one case to the
        // next.
        listener->GetTransform()->SetEulerAngles({0.0f, c.listenerYaw, 0.0f});
        AudioSource &source = AddSource(c.meaning, c.source, true);
        source.SetClip(&hum);
        source.Play();
        Advance(0.05f);
        // The two sides are kept apart here, because their sum would not show which one is louder.
        const Level level = Advance(0.1f);
        if (c.louderRight)
            EXPECT_GT(level.right, 1.5f * level.left) << c.meaning;
        else
            EXPECT_GT(level.left, 1.5f * level.right) << c.meaning;
        source.Stop();
    }
}

TEST_F(AudioMix, MixerGroupsScaleTheirSourcesInDecibels) {
    struct Case {
        // Linear gain is 10^(dB/20): -6.0206 dB gives 0.5 and -12.0412 dB gives 0.25. At -80 dB it
        // is at most 0.0001, which the tolerance below accepts as zero.
        float master, effects, music; // dB
        float effectsGain, musicGain; // expected, linear
        const char *meaning;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, "all at unity"},
        {-6.0206f, 0.0f, 0.0f, 0.5f, 0.5f, "master halves both"},
        {0.0f, -80.0f, 0.0f, 0.0f, 1.0f, "-80 dB effects are silent, the music plays on"},
        {0.0f, -12.0412f, -6.0206f, 0.25f, 0.5f, "each group its own level"},
        {-80.0f, 0.0f, 0.0f, 0.0f, 0.0f, "-80 dB master silences everything"},
    };
    Engine::AudioMixer mixer;
    const Engine::AudioMixerGroup *master = mixer.AddGroup("Master", "MasterVolume");
    // Both groups hang under the master, so its level multiplies into theirs: a master at one half
    // halves each of them.
    const Engine::AudioMixerGroup *effectsGroup = mixer.AddGroup("Effects", "EffectsVolume", master);
    const Engine::AudioMixerGroup *musicGroup = mixer.AddGroup("Music", "MusicVolume", master);
    const Engine::AudioClip low = Tone("low", 5.0f, 440.0f);
    const Engine::AudioClip high = Tone("high", 5.0f, 660.0f);

    AudioSource &effects = AddSource("effects");
    effects.SetOutputGroup(effectsGroup);
    effects.SetClip(&low);
    AudioSource &music = AddSource("music");
    music.SetOutputGroup(musicGroup);
    music.SetClip(&high);

    // Plays one source by itself, so the other group's tone cannot add to the reading.
    auto level = [&](AudioSource &alone) {
        alone.Play();
        Advance(0.05f);
        const float l = Advance(0.1f).Both();
        alone.Stop();
        return l;
    };
    // Taken before any volume is set, so new groups must start at unity. The first case confirms
    // it by expecting the same levels at 0 dB.
    const float unityEffects = level(effects);
    const float unityMusic = level(music);
    ASSERT_GT(unityEffects, kSounding);
    for (const Case &c : cases) {
        mixer.SetFloat("MasterVolume", c.master);
        mixer.SetFloat("EffectsVolume", c.effects);
        mixer.SetFloat("MusicVolume", c.music);
        // The tolerance is a share of the unity level, not of the expected one, which would shrink
        // to nothing where silence is expected.
        EXPECT_NEAR(level(effects), c.effectsGain * unityEffects, 0.03f * unityEffects) << c.meaning;
        EXPECT_NEAR(level(music), c.musicGain * unityMusic, 0.03f * unityMusic) << c.meaning;
    }

    // a level change reaches a source that is already playing
    mixer.SetFloat("MasterVolume", 0.0f);
    // The last case left the master at -80 dB. With both back at 0 dB the loop starts out audible,
    // and the silence below comes from the live change.
    mixer.SetFloat("EffectsVolume", 0.0f);
    effects.SetLoop(true);
    effects.Play();
    Advance(0.1f);
    mixer.SetFloat("EffectsVolume", -80.0f);
    Advance(0.05f);
    EXPECT_LT(Advance(0.1f).Both(), kSilent);
}

TEST_F(AudioMix, PitchChangesThePlaybackRateOfALoopingHum) {
    // Half a second at 200 Hz is 100 whole cycles, so the loop joins up at the same point of the
    // wave.
    const Engine::AudioClip hum = Tone("engine", 0.5f, 200.0f);
    AudioSource &engine = AddSource("engine");
    engine.SetClip(&hum);
    engine.SetLoop(true);
    engine.Play();
    // Run separately so that the mix examined next covers only the half second after the start.
    // The same split follows the pitch change.
    Advance(0.05f);
    Advance(0.5f);
    EXPECT_NEAR(ZeroCrossingsPerSecond(mix, kRate), 400.0f, 20.0f);

    engine.SetPitch(2.0f); // the car sped up
    Advance(0.05f);
    Advance(0.5f);
    EXPECT_NEAR(ZeroCrossingsPerSecond(mix, kRate), 800.0f, 30.0f);
    EXPECT_GT(Advance(0.1f).Both(), kSounding) << "still looping at the new rate";
}
