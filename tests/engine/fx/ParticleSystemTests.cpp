/*
 * Checks a small particle buffer of four as it fills, ages and is cleared. Each particle carries a
 * number in its x velocity, which lets a test read back who is alive and in what order.
 */
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Emits one particle whose velocity x names it.
void EmitNamed(ParticleSystem &system, float name) {
    EmitParams params;
    params.velocity = {name, 0.0f, 0.0f};
    // Asks for the given velocity to be used, since the number must come back unchanged.
    params.overrideVelocity = true;
    system.Emit(params, 1);
}

// Walks from index 0 upwards, which runs from the oldest particle to the newest.
std::vector<float> Names(const ParticleSystem &system) {
    std::vector<float> names;
    for (std::size_t i = 0; i < system.ParticleCount(); ++i) names.push_back(system.GetParticle(i).velocity.x);
    return names;
}

} // namespace

TEST(ParticleSystem, AFullBufferGivesWayAtItsOldestAndTheLiveOnesKeepTheirOrder) {
    World world;
    auto *system = world.CreateGameObject("sparks")->AddComponent<ParticleSystem>(4);
    system->SetStartLifetime(0.5f);
    for (float name : {1.0f, 2.0f, 3.0f}) EmitNamed(*system, name);
    world.RunFrames(15); // a quarter second: half their life gone
    for (float name : {4.0f, 5.0f, 6.0f}) EmitNamed(*system, name);
    // Particle 4 takes the last free place, then 5 replaces 1 and 6 replaces 2.
    EXPECT_EQ(Names(*system), (std::vector<float>{3, 4, 5, 6})) << "1 and 2 were the oldest";

    // Particle 3 is now 31/60 = 0.517 s old, past its 0.5 s; 4 to 6 are only 16/60 = 0.267 s old.
    world.RunFrames(16); // the first three are past their lifetime now
    EXPECT_EQ(Names(*system), (std::vector<float>{4, 5, 6}));
    EmitNamed(*system, 7.0f);
    EmitNamed(*system, 8.0f);
    // Particle 7 fills the place that 3 left, so only 8 has to push one out.
    EXPECT_EQ(Names(*system), (std::vector<float>{5, 6, 7, 8})) << "4 was the oldest of the living";
    // Counts every particle ever emitted, including the replaced and the expired.
    EXPECT_EQ(system->TotalEmitted(), 8u);

    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0u);
    // Stopping with true empties the buffer, yet a direct Emit still works afterwards.
    EmitNamed(*system, 9.0f);
    EXPECT_EQ(Names(*system), (std::vector<float>{9}));
}
