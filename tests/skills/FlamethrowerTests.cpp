/*
 * Checks the flamethrower's rhythm of pauses and bursts, and that its zone, light, flame and path
 * cost follow it. One test watches a minute of play under several random seeds and compares the
 * bursts with the allowed ranges. The others fix the pause at 3 s, which makes each change fall at
 * a known time, and look shortly before and after it, also with the game paused.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light.h"
#include "skills/Flamethrower.h"
#include "skills/HazardBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Zindar::Testing;
using VFX::Flamethrower;

namespace {

constexpr double kSlack = 2.5 / 60.0;

// Both times are seconds since Watch was called; `end` is -1 while the burst is still burning.
struct Burst {
    double start;
    double end;
};

// Bursts seen over `seconds` of play, from now.
std::vector<Burst> Watch(HazardBench &bench, const Flamethrower &thrower, float seconds) {
    std::vector<Burst> bursts;
    const double start = bench.Now();
    // Comparing each frame with the one before finds the starts and ends. A burst already burning
    // at the call is left out: its start was not seen, and its end is dropped because the list is
    // still empty.
    bool burning = thrower.IsEmitting();
    while (bench.Now() - start < seconds) {
        bench.Frames(1);
        const double t = bench.Now() - start;
        if (thrower.IsEmitting() && !burning) bursts.push_back({t, -1.0});
        if (!thrower.IsEmitting() && burning && !bursts.empty()) bursts.back().end = t;
        burning = thrower.IsEmitting();
    }
    return bursts;
}

bool IsLit(const Engine::Light *light) {
    const auto &lit = Engine::Light::LitLights();
    return std::find(lit.begin(), lit.end(), light) != lit.end();
}

} // namespace

TEST(Flamethrower, FirstBurstsAfterThreeToSixSecondsThenBurnsFourAndPausesThreeToSix) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        HazardBench bench;
        // Has to follow the bench, whose constructor seeds with 1 and would undo an earlier seed.
        Engine::Random::Seed(seed);
        Flamethrower &thrower = bench.BuildFlamethrower();
        const std::vector<Burst> bursts = Watch(bench, thrower, 60.0f);
        // Even with the longest pauses, bursts start at about 6, 16, 26, 36, 46 and 56 s, so five
        // are sure to fit into the minute.
        ASSERT_GE(bursts.size(), 5u);
        EXPECT_GE(bursts[0].start, 3.0 - kSlack);
        EXPECT_LE(bursts[0].start, 6.0 + kSlack);
        // Leaves out the last burst, which the end of the watch may have cut off, and which has no
        // following pause to measure.
        for (std::size_t i = 0; i + 1 < bursts.size(); ++i) {
            EXPECT_NEAR(bursts[i].end - bursts[i].start, 4.0, kSlack) << "burst " << i;
            const double pause = bursts[i + 1].start - bursts[i].end;
            EXPECT_GE(pause, 3.0 - kSlack) << "counted from the end of the burst";
            EXPECT_LE(pause, 6.0 + kSlack);
        }
    }
}

TEST(Flamethrower, ABurstLightsUpShowsTheZoneAndPlaysAFlameThatOutlastsIt) {
    HazardBench::Options options;
    // Equal limits fix the pause at 3 s, so the first burst runs from 3 s to 7 s. The test looks
    // at 2.9 s, 3.1 s and 7.1 s.
    options.flamethrower = Tuning::FlamethrowerData(4.0f, {3.0f, 3.0f}, nullptr);
    HazardBench bench(options);
    Flamethrower &thrower = bench.BuildFlamethrower();
    const Engine::Transform &root = *thrower.GetTransform();
    const Engine::GameObject *zone = root.Find("Zone")->GetGameObject();
    const auto *light = root.Find("Light")->GetGameObject()->GetComponent<Engine::Light>();
    const auto *flame = root.Find("Flame")->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    const std::vector<HazardBench::Hit> &hits = bench.AddProbe(options.flameSite.position + glm::vec3(0, 0, 4.0f));

    bench.Simulate(2.9f);
    EXPECT_FALSE(thrower.IsEmitting());
    EXPECT_FALSE(zone->ActiveSelf());
    EXPECT_FALSE(IsLit(light));
    EXPECT_FALSE(flame->IsEmitting());
    EXPECT_TRUE(hits.empty());

    bench.Simulate(0.2f);
    EXPECT_TRUE(thrower.IsEmitting());
    EXPECT_TRUE(zone->ActiveSelf());
    EXPECT_TRUE(IsLit(light));
    EXPECT_TRUE(flame->IsEmitting());
    EXPECT_FLOAT_EQ(flame->Duration(), 8.0f) << "twice the burst";
    EXPECT_GT(bench.Navigation().AreaCost(HazardBench::kFlameArea), 10.0f) << "bots keep out of a burning zone";

    bench.Simulate(4.0f);
    EXPECT_FALSE(thrower.IsEmitting());
    EXPECT_FALSE(zone->ActiveSelf());
    EXPECT_FALSE(IsLit(light));
    // The flame started at about 3 s and lasts 8 s, so at 7.1 s it still has nearly 4 s to go.
    EXPECT_TRUE(flame->IsEmitting()) << "the flame runs out on its own";
    EXPECT_FLOAT_EQ(bench.Navigation().AreaCost(HazardBench::kFlameArea), 1.0f);
    EXPECT_NEAR(thrower.CurrentDelay(), 3.0f, 0.1f) << "a fixed pause, counted from the burst's end";
    EXPECT_FALSE(hits.empty()) << "the zone burns what stands in front";
}

TEST(Flamethrower, PausingTheGameFreezesItsCounting) {
    HazardBench::Options options;
    options.flamethrower = Tuning::FlamethrowerData(4.0f, {3.0f, 3.0f}, nullptr);
    HazardBench bench(options);
    Flamethrower &thrower = bench.BuildFlamethrower();
    bench.Simulate(1.0f);
    const float left = thrower.CurrentDelay();
    EXPECT_NEAR(left, 2.0f, 0.05f);
    bench.world.SetTimeScale(0.0f);
    bench.Simulate(10.0f);
    EXPECT_FLOAT_EQ(thrower.CurrentDelay(), left);
    EXPECT_FALSE(thrower.IsEmitting());
    bench.world.SetTimeScale(1.0f);
    // 1 s before the pause and 2.1 s now make 3.1 s of play, just past the first burst's start.
    bench.Simulate(2.1f);
    ASSERT_TRUE(thrower.IsEmitting());
    // a burst holds while paused, too
    bench.world.SetTimeScale(0.0f);
    bench.Simulate(10.0f);
    EXPECT_TRUE(thrower.IsEmitting());
    bench.world.SetTimeScale(1.0f);
    // Brings the play time to 6.9 s, still inside the burst that ends at 7 s; the 0.3 s below take
    // it to 7.2 s. Had the paused 10 s counted, the burst would be long over.
    bench.Simulate(3.8f);
    EXPECT_TRUE(thrower.IsEmitting());
    bench.Simulate(0.3f);
    EXPECT_FALSE(thrower.IsEmitting());
}
