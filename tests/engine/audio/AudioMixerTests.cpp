/*
 * Checks the conversion from decibels to linear gain, the way a group's gain is built from its own
 * parameter and its parent's, and the refusal of parameter names the mixer does not hold. Tests
 * that need parameters or groups build their own mixer, so none are shared between them. The log
 * capture in the last test is global state, which is why that test switches it off and empties it
 * before it ends.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::AudioMixer;

TEST(AudioMixer, DecibelsBecomeGainsWithSilenceAtTheFloor) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float decibels, gain;
        const char *meaning;
    };
    const Case cases[] = {
        {0.0f, 1.0f, "unity"},
        {-6.0206f, 0.5f, "half"},
        {-40.0f, 0.01f, "a hundredth"},
        {-79.9f, 1.0115e-4f, "just above the floor still sounds"},
        {AudioMixer::kSilenceDecibels, 0.0f, "the floor is silence"},
        {-inf, 0.0f, "what a linear 0 becomes"},
        {std::nanf(""), 0.0f, "not a number is silence"},
        {inf, 10.0f, "capped at +20 dB"},
    };
    // The tolerance is relative plus a tiny absolute part: for 1.0115e-4 it is about 2e-7, so a
    // result of 0 would fail there, while the silent cases still allow 1e-7.
    for (const Case &c : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-3f * c.gain + 1e-7f) << c.meaning;
}

TEST(AudioMixer, AGroupMultipliesItsParametersGainWithItsParentsAndReadsChangesLive) {
    AudioMixer mixer;
    mixer.AddParameter("MasterVolume");
    mixer.AddParameter("EffectsVolume");
    const Engine::AudioMixerGroup *master = mixer.AddGroup("Master", "MasterVolume");
    Engine::AudioMixerGroup *effects = mixer.AddGroup("Effects", "EffectsVolume", master);
    EXPECT_EQ(mixer.AddGroup("Effects", "Other"), effects) << "one group per name";
    EXPECT_EQ(mixer.FindGroup("Effects"), effects);
    EXPECT_EQ(mixer.FindGroup("Voice"), nullptr);
    EXPECT_FLOAT_EQ(effects->Gain(), 1.0f);

    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("EffectsVolume", -6.0206f));
    // Each parameter halves the signal, so the child gives 0.5 * 0.5 = 0.25 while the parent stays
    // at 0.5.
    EXPECT_NEAR(effects->Gain(), 0.25f, 1e-4f);
    EXPECT_NEAR(master->Gain(), 0.5f, 1e-4f);

    mixer.AddParameter("MasterVolume", 0.0f); // re-adding resets the value the group reads
    EXPECT_NEAR(effects->Gain(), 0.5f, 1e-4f);

    // a group on a parameter not yet there brings it in at unity
    const Engine::AudioMixerGroup *music = mixer.AddGroup("Music", "MusicVolume", master);
    // Starts away from 0 so that the check below proves GetFloat wrote the value.
    float decibels = -1.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, 0.0f);
    EXPECT_FLOAT_EQ(music->Gain(), 1.0f);
}

TEST(AudioMixer, AnUnknownParameterIsRefusedWithTheFixNamed) {
    AudioMixer mixer;
    Engine::Log::SetCapture(true);
    // Emptied first so that a message logged earlier cannot satisfy the search below.
    Engine::Log::ClearCaptured();
    EXPECT_FALSE(mixer.SetFloat("Voice", -3.0f));
    float value = 7.0f;
    EXPECT_FALSE(mixer.GetFloat("Voice", value));
    EXPECT_FLOAT_EQ(value, 7.0f) << "left untouched";
    EXPECT_NE(Engine::Log::Captured().find("add it to the mixer"), std::string::npos) << Engine::Log::Captured();
    Engine::Log::SetCapture(false);
    Engine::Log::ClearCaptured();
}
