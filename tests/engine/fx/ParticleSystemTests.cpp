/*
 * Runs ParticleSystem components inside a World and checks the particles they hold after known
 * numbers of frames, at 60 frames a second. The tests cover the fixed-size buffer that drops its
 * oldest particles, the random spread, drag and spin, and sub-emitters that fire along with their
 * parent. Emit adds particles at once, while ageing and movement happen only in RunFrames, so the
 * order of these calls decides what is alive.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/HeapCounter.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace {

// Emits one particle whose velocity x names it.
void EmitNamed(ParticleSystem &system, float name) {
    EmitParams params;
    params.velocity = {name, 0.0f, 0.0f};
    params.overrideVelocity = true;
    system.Emit(params, 1);
}

std::vector<float> Names(const ParticleSystem &system) {
    std::vector<float> names;
    // Index 0 is the oldest living particle, so the list shows age as well as identity. It relies
    // on the velocity staying constant, so these systems are given no drag.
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
    // Three living particles and three new ones make six for four places, so the two oldest go.
    EXPECT_EQ(Names(*system), (std::vector<float>{3, 4, 5, 6})) << "1 and 2 were the oldest";

    // 15 and 16 frames make 31, just past the 30 of a half-second life. Particles 4 to 6 are only
    // 16 frames old and stay.
    world.RunFrames(16); // the first three are past their lifetime now
    EXPECT_EQ(Names(*system), (std::vector<float>{4, 5, 6}));
    EmitNamed(*system, 7.0f);
    EmitNamed(*system, 8.0f);
    EXPECT_EQ(Names(*system), (std::vector<float>{5, 6, 7, 8})) << "4 was the oldest of the living";
    // Counts each particle ever emitted, 3 + 3 + 2, including those pushed out or expired.
    EXPECT_EQ(system->TotalEmitted(), 8u);

    // True also clears the living particles. A stopped system still accepts a direct Emit, as the
    // next one shows.
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EmitNamed(*system, 9.0f);
    EXPECT_EQ(Names(*system), (std::vector<float>{9}));
}

TEST(ParticleSystem, AVariationSpreadsEachParticleWithinItsBoundsAndAPlainSystemCopiesItsParameters) {
    World world;
    auto *system = world.CreateGameObject("blast")->AddComponent<ParticleSystem>(512);
    ParticleVariation v;
    v.lifetimeMin = 0.5f;
    v.lifetimeMax = 0.9f;
    v.speedMin = 1.0f;
    v.speedMax = 2.0f;
    v.scatterMin = 3.0f;
    v.scatterMax = 4.0f;
    // With no scatter on y, the upward speed shows the speed factor alone: 2 times 1 to 2 gives 2
    // to 4. The given velocity has no x or z, so the level speed shows the scatter alone.
    v.scatterAxes = {1.0f, 0.0f, 1.0f}; // a level ring
    v.radius = 0.5f;
    v.sizeMin = 0.5f;
    v.sizeMax = 1.5f;
    v.spinMin = -90.0f;
    v.spinMax = 90.0f;
    system->SetVariation(v);
    EmitParams params;
    params.position = {10.0f, 1.0f, 0.0f};
    params.velocity = {0.0f, 2.0f, 0.0f};
    params.overridePosition = params.overrideVelocity = true;
    // Fewer than the capacity of 512, so no particle is pushed out and all 400 are checked.
    system->Emit(params, 400);
    // Both start outside the range of sizes, so the first particle replaces them.
    float smallest = 10.0f, largest = 0.0f;
    for (std::size_t i = 0; i < system->ParticleCount(); ++i) {
        const ParticleSystem::Particle &p = system->GetParticle(i);
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 0.9f);
        EXPECT_GE(p.velocity.y, 2.0f - 1e-4f); // the given upward speed, scaled 1 … 2
        EXPECT_LE(p.velocity.y, 4.0f + 1e-4f);
        const float across = glm::length(glm::vec2(p.velocity.x, p.velocity.z));
        EXPECT_GE(across, 3.0f - 1e-3f) << "scattered level, at 3 … 4";
        EXPECT_LE(across, 4.0f + 1e-3f);
        EXPECT_LE(glm::distance(p.position, params.position), 0.5f + 1e-4f);
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 1.5f);
        EXPECT_LE(std::abs(p.spin), 90.0f);
        smallest = std::min(smallest, p.size);
        largest = std::max(largest, p.size);
    }
    EXPECT_LT(smallest, 0.6f) << "the spread is used, not just its middle";
    EXPECT_GT(largest, 1.4f);

    auto *plain = world.CreateGameObject("plain")->AddComponent<ParticleSystem>(8);
    // The same parameters without a variation must arrive unchanged, so position and velocity are
    // compared exactly.
    plain->Emit(params, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plain->GetParticle(i).position, params.position);
        EXPECT_EQ(plain->GetParticle(i).velocity, params.velocity);
        EXPECT_FLOAT_EQ(plain->GetParticle(i).size, 1.0f);
        EXPECT_FLOAT_EQ(plain->GetParticle(i).lifetime, plain->StartLifetime());
    }
}

TEST(ParticleSystem, DragSlowsAParticleAndSpinTurnsIt) {
    World world;
    auto *system = world.CreateGameObject("smoke")->AddComponent<ParticleSystem>(4);
    system->SetStartLifetime(5.0f);
    system->SetDrag(1.0f);
    ParticleVariation v;
    // Equal bounds leave nothing to chance: each particle spins at 90 degrees a second.
    v.spinMin = v.spinMax = 90.0f;
    system->SetVariation(v);
    EmitParams params;
    params.velocity = {4.0f, 0.0f, 0.0f};
    params.overrideVelocity = true;
    system->Emit(params, 1);
    // One second. Drag leaves 4/e, about 1.47, of the speed, the distance is 4 (1 - 0.368), about
    // 2.53, and the spin has made a quarter turn.
    world.RunFrames(60);
    const ParticleSystem::Particle &p = system->GetParticle(0);
    EXPECT_NEAR(p.velocity.x, 4.0f * std::exp(-1.0f), 0.05f) << "a share of 1 a second, compounded";
    EXPECT_NEAR(p.rotation, 90.0f, 0.5f);
    EXPECT_GT(p.position.x, 2.4f);
    EXPECT_LT(p.position.x, 2.6f) << "4 (1 - 1/e) metres";
}

TEST(ParticleSystem, SubEmittersGoOffWithEachEmissionAtItsPlaceAndStopWithTheirParent) {
    World world;
    GameObject *blast = world.CreateGameObject("blast");
    auto *core = blast->AddComponent<ParticleSystem>(8);
    auto *sparks = world.CreateGameObject("sparks", &blast->GetTransform())->AddComponent<ParticleSystem>(64);
    auto *smoke = world.CreateGameObject("smoke", &blast->GetTransform())->AddComponent<ParticleSystem>(64);
    // The numbers are a count for each emission, a count for each parent particle and the share of
    // velocity passed on. Three cores give 10 + 0 x 3 = 10 sparks and 0 + 2 x 3 = 6 puffs of
    // smoke, which rise at half of 4.
    core->AddSubEmitter({sparks, 10, 0, 0.0f}); // ten a blast however many cores
    core->AddSubEmitter({smoke, 0, 2, 0.5f});   // two for each core
    EmitParams params;
    params.position = {3.0f, 1.0f, 0.0f};
    params.velocity = {0.0f, 4.0f, 0.0f};
    params.overridePosition = params.overrideVelocity = true;
    core->Emit(params, 3);
    EXPECT_EQ(core->TotalEmitted(), 3u);
    EXPECT_EQ(sparks->TotalEmitted(), 10u);
    EXPECT_EQ(smoke->TotalEmitted(), 6u);
    EXPECT_EQ(sparks->GetParticle(0).position, params.position);
    EXPECT_EQ(sparks->GetParticle(0).velocity, glm::vec3(0.0f)) << "keeps none of the velocity";
    EXPECT_EQ(smoke->GetParticle(0).velocity, glm::vec3(0.0f, 2.0f, 0.0f)) << "keeps half";

    // Only the parent is stopped, yet the particles of both sub-emitters are cleared with it.
    core->Stop(true);
    EXPECT_EQ(sparks->ParticleCount(), 0u);
    EXPECT_EQ(smoke->ParticleCount(), 0u);
}

TEST(ParticleSystem, ASubEmitterLoopOrItselfAsItsOwnSubEmitterEndsAtOnce) {
    World world;
    auto *a = world.CreateGameObject("a")->AddComponent<ParticleSystem>(16);
    auto *b = world.CreateGameObject("b")->AddComponent<ParticleSystem>(16);
    a->AddSubEmitter({a, 1, 1, 0.0f}); // refused
    EXPECT_TRUE(a->SubEmitters().empty());
    a->AddSubEmitter({b, 1, 0, 0.0f});
    b->AddSubEmitter({a, 1, 0, 0.0f});
    // Two particles in one emission trigger b once. Its own entry for a is then skipped because a
    // is already emitting, which keeps the pair from calling each other without end.
    a->Emit(2);
    EXPECT_EQ(a->TotalEmitted(), 2u) << "b's emission does not go back into a";
    EXPECT_EQ(b->TotalEmitted(), 1u);
    // Starting from the other side, b goes from 1 to 2 and a gains one, from 2 to 3, before the
    // loop is cut again.
    b->Emit(1);
    EXPECT_EQ(a->TotalEmitted(), 3u);
    EXPECT_EQ(b->TotalEmitted(), 2u);
}

TEST(ParticleSystem, ANewCapacityDropsTheLiveParticlesAndHoldsThatMany) {
    World world;
    auto *system = world.CreateGameObject("sparks")->AddComponent<ParticleSystem>(4);
    system->Emit(4);
    system->SetCapacity(6);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_EQ(system->Capacity(), 6u);
    // Nine into six places shows that the new capacity really limits the buffer and is not just
    // reported.
    system->Emit(9);
    EXPECT_EQ(system->ParticleCount(), 6u);
    system->SetCapacity(0);
    EXPECT_EQ(system->Capacity(), 1u) << "never empty";
}

TEST(ParticleSystem, EmittingWithSpreadAndSubEmittersAllocatesNothing) {
    // A counter that does not count would always give a difference of 0, and the test would pass
    // without proving anything.
    if (!Engine::Testing::HeapCounterWorks()) GTEST_SKIP() << "no heap counter in this binary";
    World world;
    GameObject *blast = world.CreateGameObject("blast");
    auto *core = blast->AddComponent<ParticleSystem>(32);
    auto *sparks = world.CreateGameObject("sparks", &blast->GetTransform())->AddComponent<ParticleSystem>(64);
    ParticleVariation v;
    v.scatterMax = 5.0f;
    v.radius = 1.0f;
    v.randomRotation = true;
    core->SetVariation(v);
    sparks->SetVariation(v);
    core->AddSubEmitter({sparks, 8, 1, 0.2f});
    // Lets the first frame do its setting up before the count is read, so only the steady state is
    // measured.
    world.RunFrames(1);
    const std::uint64_t before = Engine::Testing::HeapAllocations();
    // Each round emits 2 cores and 8 + 2 = 10 sparks. That makes 600 and 3000 in all, far beyond
    // the capacities of 32 and 64, so the buffers' places are reused many times during the
    // measurement.
    for (int i = 0; i < 300; ++i) {
        core->Emit(2);
        world.RunFrames(1);
    }
    EXPECT_EQ(Engine::Testing::HeapAllocations() - before, 0u);
}
