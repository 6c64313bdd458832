/*
 * Measures generated clips sample by sample and holds them to limits of length, loudness and
 * continuity. The music test first finds the loudest effect by RMS, then judges each loop against
 * it. Loops exist only when Sounds is built with true, while the explosion effect is made either
 * way.
 */
#include "content/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

float Peak(const Engine::AudioClip &clip) {
    float peak = 0.0f;
    for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Squares are summed in double so that a long clip does not lose its quiet samples to rounding.
// Samples 0.5 and -0.5 give sqrt(0.5 / 2) = 0.5; an empty clip gives 0 instead of dividing by
// zero.
float Rms(const Engine::AudioClip &clip) {
    double sum = 0.0;
    for (float s : clip.Samples()) sum += static_cast<double>(s) * s;
    return clip.Samples().empty() ? 0.0f
                                  : static_cast<float>(std::sqrt(sum / static_cast<double>(clip.Samples().size())));
}

// The largest jump between neighbouring samples, inside the clip and across its loop point.
struct Steps {
    float inside = 0.0f;
    float seam = 0.0f;
};
// Needs at least one sample, since front() and back() are undefined on an empty vector. Samples 0,
// 0.2, 0.1 give inside 0.2 and seam 0.1.
Steps StepsOf(const Engine::AudioClip &clip) {
    const std::vector<float> &s = clip.Samples();
    Steps steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.inside = std::max(steps.inside, std::fabs(s[i] - s[i - 1]));
    steps.seam = std::fabs(s.front() - s.back());
    return steps;
}

} // namespace

TEST(Sounds, AGameThatIsNotHeardMakesNoMusic) {
    const Zindar::Content::Sounds sounds;
    EXPECT_EQ(sounds.mainMenuMusic, nullptr);
    EXPECT_EQ(sounds.gameplayMusic, nullptr);
    EXPECT_EQ(sounds.ambience, nullptr);
    EXPECT_NE(sounds.explosion, nullptr) << "the effects are still made: their lengths time the sound objects";
}

TEST(Sounds, TheLoopsAreLongSeamlessUnclippedAndSitUnderTheEffects) {
    const auto start = std::chrono::steady_clock::now();
    const Zindar::Content::Sounds sounds(true);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Only recorded in the test report; no limit is asserted, so a slow machine does not fail the
    // test.
    RecordProperty("generation_ms", std::to_string(ms)); // about 12 ms for the three loops
    float loudestEffect = 0.0f;
    for (const Engine::AudioClip *effect : {sounds.explosion, sounds.shot, sounds.ram, sounds.pickup, sounds.kill})
        loudestEffect = std::max(loudestEffect, Rms(*effect));
    for (const Engine::AudioClip *loop : {sounds.mainMenuMusic, sounds.gameplayMusic, sounds.ambience}) {
        ASSERT_NE(loop, nullptr);
        SCOPED_TRACE(loop->Name());
        EXPECT_GE(loop->Length(), 8.0f) << "long enough not to grate when it repeats";
        EXPECT_LT(Peak(*loop), 1.0f) << "never clips";
        const Steps steps = StepsOf(*loop);
        EXPECT_LE(steps.seam, steps.inside) << "the end runs into the start like any other two samples";
        EXPECT_GT(Rms(*loop), 0.005f) << "audible";
        EXPECT_LT(Rms(*loop), 0.6f * loudestEffect) << "under the effects";
    }
}
