/*
 * Counts the particles that pickups, shields and cars emit, and looks at single particles for
 * place and direction. A tally is attached to the arena's world before the event under test, and
 * the counts are then read per kind of effect. One-off effects are compared with an exact total,
 * while repeating ones are measured as the difference between two readings and held to a range,
 * because emission falls on whole frames.
 */
#include "combat/Car.h"
#include "combat/Damage.h"
#include "content/EffectEmitters.h"
#include "engine/core/Transform.h"
#include "skills/Armor.h"
#include "skills/Pickupable.h"
#include "skills/Shield.h"
#include "skills/SkillArena.h"
#include "skills/WeaponsArena.h"
#include "support/EffectTally.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace Zindar::Testing;
using Zindar::Content::EffectEmitters;
using Kind = EffectTally::Kind;
using SkillTests::SkillArena;

namespace {

constexpr glm::vec3 kPlace{-20.0f, 0.3f, -25.0f};

} // namespace

TEST(SkillEffects, ATakenPickupBurstsUpwardInTheColoursOfItsKind) {
    struct Case {
        WeaponsArena::Template pickup;
        Kind burst;
        bool hurtFirst; // a repair kit is refused while the car is unhurt
    };
    // The shield and the cannon share a burst, so the five pickups map to four kinds, the same
    // four that the sum further down goes through.
    const Case cases[] = {
        {WeaponsArena::kArmor, Kind::armorPickup, false},
        {WeaponsArena::kRepairKit, Kind::repairPickup, true},
        {WeaponsArena::kShieldPickup, Kind::itemPickup, false},
        {WeaponsArena::kCannonPickup, Kind::itemPickup, false},
        {WeaponsArena::kMachineGunPickup, Kind::machinegunPickup, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.burst));
        // A new arena and tally for each case, so the totals start at zero and no burst carries
        // over from the case before.
        WeaponsArena arena;
        EffectTally effects(arena.world);
        Game::Pawn &pawn = arena.PlacePawn(0, kPlace);
        arena.Settle();
        if (c.hurtFirst) {
            pawn.GetHealth().AddDamage(Game::Damage(1, Game::Damage::Source::MachineGun, 20.0f));
            // Damage takes effect in the physics steps, not in AddDamage; without these frames the
            // car would still be unhurt and refuse the kit.
            arena.Frames(2);
        }
        const glm::vec3 at = pawn.GetTransform()->Position();
        arena.DropPickupOn(pawn, c.pickup);
        ASSERT_EQ(effects.Emitted(c.burst), static_cast<std::size_t>(EffectEmitters::kPickupBurst));
        const auto &p = effects.System(c.burst).GetParticle(0);
        EXPECT_LT(glm::distance(glm::vec2(p.position.x, p.position.z), glm::vec2(at.x, at.z)), 1.0f)
            << "where it was taken";
        EXPECT_GT(p.velocity.y, 1.0f) << "upward";
        EXPECT_LT(glm::length(glm::vec2(p.velocity.x, p.velocity.z)), 1e-3f);
        // Each comparison adds 0 or 1, so this counts the kinds that emitted and not their
        // particles. The expected kind was asserted above, so a sum of 1 rules out the other
        // three.
        int bursts = 0;
        for (Kind k : {Kind::itemPickup, Kind::repairPickup, Kind::armorPickup, Kind::machinegunPickup})
            bursts += effects.Emitted(k) > 0;
        EXPECT_EQ(bursts, 1) << "one kind of burst a pickup";
        if (c.pickup == WeaponsArena::kArmor) {
            EXPECT_EQ(effects.Emitted(Kind::ArmorParticle), static_cast<std::size_t>(Pickupables::Armor::kFitParticles))
                << "and the plates glint round the car";
        }
    }
}

TEST(SkillEffects, ARefusedPickupShowsNothing) {
    WeaponsArena arena;
    EffectTally effects(arena.world);
    Game::Pawn &pawn = arena.PlacePawn(0, kPlace);
    arena.Settle();
    // The case table shows the same kit bursting for a hurt pawn; here no damage comes first.
    arena.DropPickupOn(pawn, WeaponsArena::kRepairKit); // unhurt: it stays
    EXPECT_EQ(effects.Emitted(Kind::repairPickup), 0u);
}

TEST(SkillEffects, AShieldSendsOneWaveAtItsPawnAndShedsMotesOnlyWhileItStands) {
    SkillArena::Options options;
    options.shield = Tuning::ShieldData(1.0f, 0.2f);
    SkillArena arena(options);
    EffectTally effects(arena.world);
    Game::Pawn &pawn = arena.SpawnPawn(1, {4.0f, 0.3f, 6.0f});
    arena.Frames(5);
    arena.GiveShield(pawn);
    arena.Frames(2);
    // An assertion and not an expectation, because the next line reads the first particle and
    // needs one to exist.
    ASSERT_EQ(effects.Emitted(Kind::shockwave), static_cast<std::size_t>(EffectEmitters::kShockwaveParticles));
    const glm::vec3 wave = effects.System(Kind::shockwave).GetParticle(0).position;
    const glm::vec3 car = pawn.GetTransform()->Position();
    EXPECT_LT(glm::distance(glm::vec2(wave.x, wave.z), glm::vec2(car.x, car.z)), 0.5f) << "round the pawn";

    // The two frames above may already have shed motes, so only the growth from here on is
    // measured.
    const std::size_t motesBefore = effects.Emitted(Kind::forcefield);
    arena.Simulate(0.5f);
    // At 7 frames a round, the 30 frames hold 4 rounds, or 5 if one falls in the first two frames.
    // The bounds of 3 and 6 leave a round to spare on either side.
    const std::size_t motes = effects.Emitted(Kind::forcefield) - motesBefore;
    // every 0.1 s (a whole number of frames, and one more) from each of the points round the bubble
    EXPECT_GE(motes, 3u * EffectEmitters::kShieldMotes);
    EXPECT_LE(motes, 6u * EffectEmitters::kShieldMotes);
    // With the 2 frames and the 0.5 s before it, this comes to about 1.13 s, past the 1 s
    // lifetime.
    arena.Simulate(0.6f); // expired
    const std::size_t afterExpiry = effects.Emitted(Kind::forcefield);
    arena.Simulate(0.5f);
    EXPECT_EQ(effects.Emitted(Kind::forcefield), afterExpiry) << "no motes once the bubble is gone";
    EXPECT_EQ(effects.Emitted(Kind::shockwave), static_cast<std::size_t>(EffectEmitters::kShockwaveParticles))
        << "one wave a shield";
}

TEST(SkillEffects, EveryCarPuffsExhaustBackwardsFromItsTailpipe) {
    SkillArena arena;
    EffectTally effects(arena.world);
    Game::Pawn &pawn = arena.SpawnPawn(1, {4.0f, 0.3f, 6.0f}, 90.0f); // facing +x
    arena.Frames(5);
    const std::size_t before = effects.Emitted(Kind::ExhaustSmoke);
    arena.Simulate(1.2f);
    const std::size_t puffs = effects.Emitted(Kind::ExhaustSmoke) - before;
    std::vector<Game::Car *> all;
    arena.world.FindObjectsOfType<Game::Car>(all);
    int cars = 0;
    // Only cars active in the hierarchy are counted, so an inactive one that the search returns
    // doesn't raise the bounds.
    for (const Game::Car *car : all) cars += car->GetGameObject()->ActiveInHierarchy();
    // With no car both bounds would be 0, and a scene without any exhaust would meet them.
    ASSERT_GE(cars, 1);
    // one puff every 0.12 s, rounded to whole frames
    EXPECT_GE(puffs, static_cast<std::size_t>(cars * 7));
    // The 1.2 s are 72 frames and 0.12 s is 7.2 frames. A puff every 7 or 8 frames gives 9 to 11 a
    // car, so the upper bound is tight and the lower one has room.
    EXPECT_LE(puffs, static_cast<std::size_t>(cars * 11));
    const auto &p = effects.Newest(Kind::ExhaustSmoke);
    EXPECT_LT(p.velocity.x, -1.0f) << "out of the back of a car facing +x";
    EXPECT_LT(p.position.x, pawn.GetTransform()->Position().x) << "at its tail";
}
