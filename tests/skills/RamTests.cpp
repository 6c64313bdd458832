/*
 * Checks the ram, the skill each pawn has by default: when it can be used, how long a dash lasts,
 * and what it does to a car in front. The tests place two facing cars on the z axis, drive or
 * leave standing the first, start the dash, and step frame by frame until the victim's health
 * falls. Reading speed and health around that single frame ties the damage to the speed at the
 * hit. The first test needs no victim and follows the timers alone.
 */
#include "bots/Bot.h"
#include "combat/ForceHurtbox.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "fx/ParticleSystemManager.h"
#include "skills/Ram.h"
#include "skills/SkillManager.h"
#include "support/ArenaTestContext.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::Pawn;
using Quorv::Zindar::Skills::Ram;

namespace {

// Two participants in the test arena; the bot does not think, so its pawn
// stays where the test puts it.
class RamArena {
public:
    // Options() here is the static method below, which asks for two participants. The cast gives
    // null when the second one is not a bot, and then there is nothing to hold still.
    RamArena() : arena(Options()) {
        if (auto *bot = dynamic_cast<Quorv::Zindar::Players::Bot *>(&arena.Participant(1))) bot->SetThinking(false);
    }

    static ArenaTestContext::Options Options() {
        ArenaTestContext::Options options;
        options.players = 2;
        return options;
    }

    static Ram &RamOf(Pawn &pawn) { return *pawn.SkillManager().DefaultSkill(); }
    // The hurtbox collider is switched on for the dash and off after it, so its state tells
    // whether the zone can hit.
    static bool ZoneOn(Pawn &pawn) { return RamOf(pawn).RamHurtbox()->Collider()->Enabled(); }
    static glm::vec3 Velocity(Pawn &pawn) { return pawn.GetMovement().GetPhysicsBody()->Body()->Velocity(); }
    static float Distance(Pawn &a, Pawn &b) {
        return glm::distance(a.GetTransform()->Position(), b.GetTransform()->Position());
    }

    ArenaTestContext arena;
};

} // namespace

// The cooldown is shorter than the dash. At 1.1 s it has run out while the dash goes on; at 1.6 s
// the dash of 1.5 s is over as well.
TEST(Ram, EverySpawnArmsItAndADashRunsItsDurationWithTheCooldownFromItsStart) {
    RamArena scene;
    Pawn &pawn = scene.arena.PlacePawn(0, {-20.0f, 0.3f, -25.0f}, 0.0f);
    Ram &ram = RamArena::RamOf(pawn);
    EXPECT_EQ(ram.CurrentState(), Quorv::Zindar::Skills::Skill::State::Active);
    EXPECT_EQ(ram.Cooldown(), 0.0f);
    EXPECT_FALSE(RamArena::ZoneOn(pawn));
    scene.arena.Simulate(0.3f);

    pawn.SkillManager().UseDefaultSkill();
    EXPECT_TRUE(ram.IsRamming());
    EXPECT_TRUE(RamArena::ZoneOn(pawn));
    EXPECT_FLOAT_EQ(ram.Cooldown(), ram.GetRamData().Cooldown());
    scene.arena.Simulate(0.5f);
    EXPECT_GT(scene.arena.Speed(0), 2.0f) << "the dash pushes the car forward without throttle";

    // No frame runs between this reading and the refused use, so an unchanged value shows that the
    // use did not restart the timer.
    const float cooldown = ram.Cooldown();
    pawn.SkillManager().UseDefaultSkill();
    EXPECT_FLOAT_EQ(ram.Cooldown(), cooldown) << "a use while cooling down neither dashes nor restarts the cooldown";

    scene.arena.Simulate(0.6f);
    EXPECT_EQ(ram.Cooldown(), 0.0f) << "ready again while the dash still runs";
    EXPECT_TRUE(ram.IsRamming());
    scene.arena.Simulate(0.5f);
    EXPECT_FALSE(ram.IsRamming()) << "1.5 s after its start";
    EXPECT_FALSE(RamArena::ZoneOn(pawn));
}

TEST(Ram, AtSpeedItHurtsAndKnocksBackTheCarAhead) {
    RamArena scene;
    Pawn &rammer = scene.arena.PlacePawn(0, {0.0f, 0.3f, -22.0f}, 0.0f);
    Pawn &victim = scene.arena.PlacePawn(1, {0.0f, 0.3f, 8.0f}, 180.0f);
    scene.arena.Simulate(0.3f);
    const float full = victim.GetHealth().CurrentHealth();
    rammer.GetMovement().SetInput({0.0f, 1.0f});
    // The cars start 30 units apart, and the rammer gathers speed until 9 remain. The limit of 600
    // frames, 10 s, stops the loop if it gets stuck.
    for (int i = 0; i < 600 && RamArena::Distance(rammer, victim) > 9.0f; ++i) scene.arena.Frames(1);
    rammer.SkillManager().UseDefaultSkill();

    float speedBefore = 0.0f;
    bool hit = false;
    for (int i = 0; i < 120 && !hit; ++i) {
        // Read before the frame that may bring the hit, since the contact itself changes the
        // speed.
        speedBefore = scene.arena.Speed(0);
        scene.arena.Frames(1);
        hit = victim.GetHealth().CurrentHealth() < full;
    }
    ASSERT_TRUE(hit);
    EXPECT_GT(RamArena::Distance(rammer, victim), 2.0f) << "the zone reaches ahead of the bodies";
    const glm::vec3 knock = RamArena::Velocity(victim);
    // The rammer drives towards positive z, so a push away from it shows as positive z velocity.
    EXPECT_GT(knock.z, 0.5f) << "pushed away from the rammer";

    const Quorv::Zindar::Tuning::CarData &car = rammer.GetCar()->Data();
    const float frontZone = car.HitboxZones().front().multiplier; // hit head-on
    // At 80 % of top speed, for example, a hit deals 0.8 times RamDamage times the front zone's
    // multiplier. The victim faces the rammer, so its front zone is the one struck.
    const float expected = speedBefore / car.TopSpeed() * car.RamDamage() * frontZone;
    EXPECT_NEAR(full - victim.GetHealth().CurrentHealth(), expected, 0.25f * expected)
        << "the ram damage scaled by speed over top speed";
    // Makes sure the comparison was made at real speed; near zero, the proportional tolerance
    // would say little.
    EXPECT_GT(speedBefore, 0.5f * car.TopSpeed());
}

TEST(Ram, AtStandstillItNeitherHurtsNorPushes) {
    RamArena scene;
    Pawn &rammer = scene.arena.PlacePawn(0, {0.0f, 0.3f, 0.0f}, 0.0f);
    Pawn &victim = scene.arena.PlacePawn(1, {0.0f, 0.3f, 3.2f}, 180.0f); // bumpers all but touching
    scene.arena.Simulate(0.4f);
    ASSERT_LT(scene.arena.Speed(0), 0.05f);
    const float full = victim.GetHealth().CurrentHealth();
    // Health reports are counted because damage scales with speed and is almost nothing here.
    // Without the count, a zone that missed would look the same as a harmless hit.
    int deliveries = 0;
    victim.GetHealth().SetOnHealthChanged([&deliveries](float) { ++deliveries; });

    rammer.SkillManager().UseDefaultSkill();
    // Few enough frames that the dash has hardly moved the car before the zone strikes.
    scene.arena.Frames(4);
    EXPECT_GE(deliveries, 1) << "the zone did hit";
    EXPECT_NEAR(victim.GetHealth().CurrentHealth(), full, 0.05f);
    EXPECT_LT(glm::length(RamArena::Velocity(victim)), 0.1f);
}

TEST(Ram, AHitThrowsSparksWhereTheBumperStrikes) {
    RamArena scene;
    auto *particles = Quorv::Zindar::Managers::ParticleSystemManager::Instance();
    ASSERT_NE(particles, nullptr);
    const Engine::ParticleSystem &sparks =
        *particles->listAllParticle[static_cast<std::size_t>(Quorv::Zindar::VFX::ParticleSystemPool::Type::Spark)]
             .system;
    Pawn &rammer = scene.arena.PlacePawn(0, {0.0f, 0.3f, -22.0f}, 0.0f);
    Pawn &victim = scene.arena.PlacePawn(1, {0.0f, 0.3f, 8.0f}, 180.0f);
    scene.arena.Simulate(0.3f);
    const float full = victim.GetHealth().CurrentHealth();
    rammer.GetMovement().SetInput({0.0f, 1.0f});
    for (int i = 0; i < 600 && RamArena::Distance(rammer, victim) > 9.0f; ++i) scene.arena.Frames(1);
    // The total keeps growing, so the sparks of one hit are the difference between two readings.
    const std::size_t before = sparks.TotalEmitted();
    EXPECT_EQ(before, 0u) << "no sparks while nothing is struck";
    rammer.SkillManager().UseDefaultSkill();
    bool hit = false;
    for (int i = 0; i < 120 && !hit; ++i) {
        scene.arena.Frames(1);
        hit = victim.GetHealth().CurrentHealth() < full;
    }
    ASSERT_TRUE(hit);
    // Equality, not a minimum: one hit throws one burst, even if the zone still overlaps the
    // victim.
    EXPECT_EQ(sparks.TotalEmitted() - before, static_cast<std::size_t>(Ram::kHitSparks));
    const glm::vec3 front = RamArena::RamOf(rammer).RamHurtbox()->GetTransform()->Position();
    // Nothing had been emitted before the hit, so the first particle belongs to this burst.
    const Engine::ParticleSystem::Particle &p = sparks.GetParticle(0);
    EXPECT_LT(glm::distance(p.position, front), 1.5f) << "at the rammer's bumper";
    EXPECT_GT(p.velocity.z, 1.0f) << "thrown on along the ram";
}
