/*
 * Measures the saw blade's cycle of rising, staying up, sinking and hiding against play time.
 * Watch steps the bench one frame at a time and notes when the blade's height or active state
 * changes; the timing tests compare those moments with the tuning data. Other tests jump to
 * moments just before and after an expected change. They cover damage, pausing the game, path
 * costs and reuse from the pool, which all hang on the same cycle.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "skills/EnvironmentSawBlade.h"
#include "skills/HazardBench.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zindar::Testing;
using Game::EnvironmentSawBlade;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 2.5 * kFrame; // a moment is seen at the frame it falls in, or the next

// What a blade does frame by frame, from its spawn on.
struct Cycle {
    // Times are seconds since Watch was called, and -1 stands for a moment not seen yet.
    double riseEnd = -1.0;   // the blade first reaches its active height
    double sinkStart = -1.0; // it first leaves it again
    double hidden = -1.0;    // it is no longer out
    double nextRise = -1.0;  // it is out again
    float pause = 0.0f;      // the pause it drew
};

// Returns on the frame the blade comes out again, so a second call made straight away starts at
// the beginning of the next cycle. It expects the blade to have just started rising. If the cycle
// does not complete within `limit`, the moments not reached keep their -1; the default of 10 s
// leaves room for the longest cycle, 4 s of movement and stay plus a 3 s pause.
Cycle Watch(HazardBench &bench, EnvironmentSawBlade &blade, float activeHeight, double limit = 10.0) {
    Cycle cycle;
    const double start = bench.Now();
    while (bench.Now() - start < limit && cycle.nextRise < 0.0) {
        bench.Frames(1);
        const double t = bench.Now() - start;
        const float y = blade.SawBladeNode()->LocalPosition().y;
        const bool up = std::abs(y - activeHeight) < 1e-4f;
        if (cycle.riseEnd < 0.0 && up) cycle.riseEnd = t;
        // The half second after riseEnd is skipped, so that leaving the height briefly at the end
        // of the rise is not taken for sinking. With a rise ending at 1 s, sinking counts from 1.5
        // s on, well before the 3 s expected.
        if (cycle.riseEnd >= 0.0 && cycle.sinkStart < 0.0 && !up && t - cycle.riseEnd > 0.5) cycle.sinkStart = t;
        if (cycle.hidden < 0.0 && !blade.IsActive()) {
            cycle.hidden = t;
            cycle.pause = blade.LastDelay();
        }
        // Cannot fire on the frame that set `hidden`, as that one needs the blade inactive and
        // this one needs it active.
        if (cycle.hidden >= 0.0 && blade.IsActive()) cycle.nextRise = t;
    }
    return cycle;
}

} // namespace

TEST(EnvironmentSawBlade, TheDefaultCycleRisesStaysSinksAndHidesForARandomPause) {
    HazardBench bench;
    // The reference is bound to a member of a temporary, which keeps the whole temporary Options
    // alive until the test ends.
    const Tuning::EnvironmentSawBladeData &data = HazardBench::Options{}.sawBlade;
    ASSERT_FLOAT_EQ(data.ActivationTweenKey().duration, 1.0f);
    ASSERT_FLOAT_EQ(data.Duration(), 2.0f);
    const float activeHeight = HazardBench::Options{}.bladeSite.activeHeight;
    EnvironmentSawBlade &blade = bench.SpawnBlade();
    EXPECT_TRUE(blade.IsActive()) << "a spawned blade starts rising at once";
    EXPECT_TRUE(blade.SawBladeNode()->GetGameObject()->ActiveSelf());

    std::vector<float> pauses;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const Cycle c = Watch(bench, blade, activeHeight);
        EXPECT_NEAR(c.riseEnd, 1.0, kSlack) << "the rise takes 1 s";
        EXPECT_NEAR(c.sinkStart, 3.0, kSlack) << "up for 2 s";
        EXPECT_NEAR(c.hidden, 4.0, kSlack) << "the sinking takes 1 s";
        EXPECT_GE(c.pause, 1.0f);
        EXPECT_LE(c.pause, 3.0f);
        EXPECT_NEAR(c.nextRise - c.hidden, c.pause, kSlack) << "hidden for the pause drawn";
        pauses.push_back(c.pause);
    }
    // The bench seeds the random numbers with 1, so the six pauses are the same on every run and
    // this comparison does not depend on luck.
    EXPECT_NE(pauses.front(), pauses.back()) << "each pause is drawn anew";
}

TEST(EnvironmentSawBlade, ItDamagesFromTheStartOfTheRiseToTheEndOfTheSinkingOnly) {
    HazardBench bench;
    const std::vector<HazardBench::Hit> &hits = bench.AddProbe({0.0f, 0.0f, 0.0f});
    bench.Frames(2);
    EnvironmentSawBlade &blade = bench.SpawnBlade();
    const double start = bench.Now();
    // Steps to 3.9 s, then 4.1 s, on either side of the end of sinking. The step after the pause
    // is read ends at 3.9 s + pause, 0.1 s before the next rise, so no bite of a second cycle gets
    // into the sums.
    bench.Simulate(4.0f - 0.1f);
    ASSERT_TRUE(blade.IsActive());
    bench.Simulate(0.2f);
    ASSERT_FALSE(blade.IsActive());
    const float pause = blade.LastDelay();
    bench.Simulate(pause - 0.2f);
    ASSERT_FALSE(blade.IsActive());

    ASSERT_FALSE(hits.empty());
    EXPECT_LT(hits.front().time - start, 0.05) << "the zone bites as the rise begins";
    // Starting from the spawn makes the loop check the gap before the first bite as well. The
    // limit of 0.05 s is three frames at 60 a second.
    double last = start;
    float total = 0.0f;
    for (const HazardBench::Hit &hit : hits) {
        EXPECT_LT(hit.time - last, 0.05) << "no gap while the blade is out";
        last = hit.time;
        total += hit.value;
    }
    EXPECT_NEAR(last - start, 4.0, 0.05) << "the last bite ends the sinking, none in the pause";
    EXPECT_NEAR(total, 4.0f * 20.0f, 2.0f) << "20 a second for 4 s";
}

TEST(EnvironmentSawBlade, EqualShortestAndLongestPausesGiveAFixedPause) {
    HazardBench::Options options;
    // Set before the bench is built, because its constructor makes the blade's prefab from these
    // options.
    options.sawBlade =
        Tuning::EnvironmentSawBladeData(options.sawBlade.ActivationTweenKey(), options.sawBlade.DeactivationTweenKey(),
                                        20.0f, {2.5f, 2.5f}, 2.0f, 720.0f, nullptr);
    HazardBench bench(options);
    EnvironmentSawBlade &blade = bench.SpawnBlade();
    for (int round = 0; round < 3; ++round) {
        const Cycle c = Watch(bench, blade, options.bladeSite.activeHeight);
        EXPECT_FLOAT_EQ(c.pause, 2.5f);
        EXPECT_NEAR(c.nextRise - c.hidden, 2.5, kSlack);
    }
}

TEST(EnvironmentSawBlade, PausingTheGameFreezesTheRiseTheUpTimeAndThePause) {
    HazardBench bench;
    EnvironmentSawBlade &blade = bench.SpawnBlade();
    const double start = bench.Now(); // play time: paused frames add nothing to it
    auto playTime = [&] { return static_cast<float>(bench.Now() - start); };
    struct Moment {
        float at; // seconds of play after the spawn at which the game is paused
        const char *what;
    };
    // the pause drawn is at least 1 s, so 4.5 s is inside it
    const Moment moments[] = {{0.5f, "rising"}, {2.0f, "up"}, {3.5f, "sinking"}, {4.5f, "hidden"}};
    for (const Moment &m : moments) {
        SCOPED_TRACE(m.what);
        // Advances only by the play time still missing: 0.5 s, then 1.5 s, 1.5 s and 1 s. The 5 s
        // simulated at time scale 0 do not count, so the moments stay right after each pause.
        bench.Simulate(m.at - playTime());
        const float height = blade.SawBladeNode()->LocalPosition().y;
        const bool active = blade.IsActive();
        const glm::quat spin = blade.SawBladeNode()->LocalRotation();
        bench.world.SetTimeScale(0.0f);
        bench.Simulate(5.0f);
        EXPECT_FLOAT_EQ(blade.SawBladeNode()->LocalPosition().y, height);
        EXPECT_EQ(blade.IsActive(), active);
        EXPECT_EQ(blade.SawBladeNode()->LocalRotation(), spin) << "no spin while paused";
        bench.world.SetTimeScale(1.0f);
    }
    // the cycle only waited: it goes on by play time
    const float rise = 4.0f + blade.LastDelay();
    // Looks 0.1 s before and 0.1 s after the expected rise. With a pause of 2 s the blade is due
    // at 6 s and is checked at 5.9 s and 6.1 s.
    bench.Simulate(rise - playTime() - 0.1f);
    EXPECT_FALSE(blade.IsActive());
    bench.Simulate(0.2f);
    EXPECT_TRUE(blade.IsActive());
}

TEST(EnvironmentSawBlade, WhileOutItsAreaCostsPathsAndDespawnedItFreesTheWay) {
    HazardBench bench;
    const Engine::NavMesh &mesh = bench.Navigation();
    EXPECT_FLOAT_EQ(mesh.AreaCost(HazardBench::kBladeArea), 1.0f);
    EnvironmentSawBlade &blade = bench.SpawnBlade();
    EXPECT_GT(mesh.AreaCost(HazardBench::kBladeArea), 10.0f) << "rising: bots route round it";
    bench.Simulate(4.1f);
    ASSERT_FALSE(blade.IsActive());
    EXPECT_FLOAT_EQ(mesh.AreaCost(HazardBench::kBladeArea), 1.0f) << "sunk: the slot is plain ground";
    // Now 7.1 s after the spawn, where the blade is out whatever pause was drawn: after 1 s it
    // rose at 5 s and stays out until 9 s, after 3 s it rose at 7 s.
    bench.Simulate(3.0f);
    ASSERT_TRUE(blade.IsActive());
    blade.Despawn();
    EXPECT_FLOAT_EQ(mesh.AreaCost(HazardBench::kBladeArea), 1.0f);
    EXPECT_EQ(bench.Active(HazardBench::kSawBlade), 0);

    // a blade taken again starts a fresh cycle, its old tweens gone
    EnvironmentSawBlade &again = bench.SpawnBlade();
    EXPECT_EQ(&again, &blade) << "the pool hands the same instance back";
    const Cycle c = Watch(bench, again, HazardBench::Options{}.bladeSite.activeHeight);
    EXPECT_NEAR(c.riseEnd, 1.0, kSlack);
    // A tween left from the first use would move or hide the blade early, and this moment would
    // come out wrong.
    EXPECT_NEAR(c.hidden, 4.0, kSlack);
}
