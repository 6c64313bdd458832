/*
 * Checks the table of particle looks and what dressing an object with one does. Each kind must
 * have an entry of its own with the right blend mode. Dressing must resize the object's existing
 * particle system, add a renderer for it and hang its sub-emitters beneath it. An object without a
 * particle system is refused and left unchanged.
 */
#include "content/art/ParticleLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using Zindar::Content::Art::ParticleLooks;
using Kind = ParticleLooks::Kind;
using Blend = ParticleLooks::Blend;

namespace {
// Relies on BigSaw being the last kind and on the values running from 0 without gaps; a kind added
// after it would go unchecked.
constexpr int kKinds = static_cast<int>(Kind::BigSaw) + 1;
}

TEST(ParticleLooks, EveryKindHasALookOfItsOwnGlowsAddAndSmokesCover) {
    std::set<std::tuple<float, float, float, float>> tints;
    for (int k = 0; k < kKinds; ++k) {
        const ParticleLooks::KindLook *look = ParticleLooks::Find(static_cast<Kind>(k));
        ASSERT_NE(look, nullptr) << "kind " << k;
        const glm::vec4 t = look->look.tint;
        // Only colour and size are compared, not alpha, so two kinds of the same colour must at
        // least differ in size.
        tints.insert({t.r, t.g, t.b, look->look.size});
    }
    EXPECT_EQ(tints.size(), static_cast<std::size_t>(kKinds)) << "no two kinds drawn alike";
    for (Kind k : {Kind::Smoke, Kind::ExhaustSmoke})
        EXPECT_EQ(ParticleLooks::Find(k)->look.blend, Blend::Alpha) << static_cast<int>(k);
    for (Kind k : {Kind::Spark, Kind::Explosion, Kind::Fire, Kind::CarExplosion, Kind::MuzzleFlash, Kind::BulletHit,
                   Kind::shockwave, Kind::itemPickup, Kind::BigSaw})
        EXPECT_EQ(ParticleLooks::Find(k)->look.blend, Blend::Additive) << static_cast<int>(k);
}

TEST(ParticleLooks, DressingDrawsTheSystemAndHangsItsPartsUnderItWhereAStopClearsThem) {
    Engine::World world;
    Engine::GameObject *object = world.CreateGameObject("Particles");
    // The capacity given here is provisional: dressing must bring the system to the look's own.
    auto *system = object->AddComponent<Engine::ParticleSystem>(128);
    ASSERT_TRUE(ParticleLooks::Dress(*object, Kind::CarExplosion));
    const ParticleLooks::KindLook &look = *ParticleLooks::Find(Kind::CarExplosion);
    EXPECT_EQ(system->Capacity(), look.look.capacity);
    ASSERT_NE(object->GetComponent<Engine::ParticleRenderer>(), nullptr);
    EXPECT_EQ(object->GetComponent<Engine::ParticleRenderer>()->System(), system);
    ASSERT_EQ(system->SubEmitters().size(), 3u) << "flames, debris, smoke";
    for (const auto &sub : system->SubEmitters())
        EXPECT_EQ(sub.system->GetTransform()->Parent(), &object->GetTransform());

    Engine::EmitParams params;
    params.overridePosition = true;
    // A single parent particle has to set off each of the sub-emitters.
    system->Emit(params, 1);
    for (const auto &sub : system->SubEmitters()) EXPECT_GT(sub.system->ParticleCount(), 0u);
    // Stopped on the parent alone, yet the particles of the children must go as well.
    system->Stop(true);
    for (const auto &sub : system->SubEmitters()) EXPECT_EQ(sub.system->ParticleCount(), 0u);
}

TEST(ParticleLooks, AnObjectWithoutASystemIsLeftAsItIs) {
    Engine::Log::SetQuiet(true);
    Engine::World world;
    Engine::GameObject *bare = world.CreateGameObject("Bare");
    EXPECT_FALSE(ParticleLooks::Dress(*bare, Kind::Spark));
    // A refusal must not leave a half-dressed object behind.
    EXPECT_EQ(bare->GetComponent<Engine::ParticleRenderer>(), nullptr);
    // The quiet setting is global, so it is put back for tests that run later.
    Engine::Log::SetQuiet(false);
}
