/*
 * Checks how particle effects get from a trigger to a particle system. A controller waits for its
 * condition, then asks the world's particle manager to emit at its locations, and the manager
 * looks up the shared system for the wanted kind; bullet impacts end in the same systems. The
 * tests read the outcome from those systems, either as a running total of emitted particles or as
 * the live particles with their position, velocity and rotation. They also hold two promises about
 * cost and side effects: emitting leaves the game's random source alone and allocates no heap
 * memory once everything exists.
 */
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTestScene.h"
#include "fx/BulletVFX.h"
#include "fx/ParticleSystemController.h"
#include "fx/ParticleSystemManager.h"
#include "uikit/HeapCounter.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using Quorv::Zindar::Managers::ParticleSystemManager;
using Quorv::Zindar::VFX::BulletVFX;
using Quorv::Zindar::VFX::ParticleSystemController;
using Quorv::Zindar::VFX::ParticleSystemPool;
using Kind = ParticleSystemPool::Type;
using Condition = ParticleSystemController::emitCondition;

namespace {

// Counts on BigSaw being the last kind and on the values running from 0 without gaps; a kind added
// after it would get no system here.
constexpr int kKinds = static_cast<int>(Kind::BigSaw) + 1;

// A physics world with the particle manager of an arena: one shared system
// per kind, as the game authors them.
struct EffectsScene {
    // Owns the world in which the objects behind the raw pointers below live, so those pointers
    // are good only as long as this scene is.
    PhysicsTest::PhysicsScene scene;
    ParticleSystemManager *manager = nullptr;
    std::array<Engine::ParticleSystem *, kKinds> systems{};

    EffectsScene() {
        Engine::GameObject *effects = scene.world.CreateGameObject("Effects");
        manager = effects->AddComponent<ParticleSystemManager>();
        std::vector<ParticleSystemPool> table;
        for (int k = 0; k < kKinds; ++k) {
            Engine::GameObject *o = scene.world.CreateGameObject("Particles", &effects->GetTransform());
            systems[static_cast<std::size_t>(k)] = o->AddComponent<Engine::ParticleSystem>(64);
            // The index is the kind's own value, which lets Emitted find a system by casting the
            // kind.
            table.push_back({static_cast<Kind>(k), systems[static_cast<std::size_t>(k)]});
        }
        // The table is moved into the manager; `systems` keeps its own pointers, so the counts can
        // still be read after a test gives the manager another table.
        manager->SetParticles(std::move(table));
    }
    // A running total, not the number of particles alive now, so tests can compare it before and
    // after an action.
    std::size_t Emitted(Kind kind) const { return systems[static_cast<std::size_t>(kind)]->TotalEmitted(); }
    std::size_t EmittedInAll() const {
        std::size_t n = 0;
        for (const Engine::ParticleSystem *s : systems) n += s->TotalEmitted();
        return n;
    }

    // A controller on a fresh object, its emit locations children of it.
    ParticleSystemController *Controller(Condition condition, Kind kind = Kind::Spark, int locations = 1) {
        Engine::GameObject *o = scene.world.CreateGameObject("Emitter");
        return Author(*o, condition, kind, locations);
    }
    // Places the locations one unit apart along x, at 0, 1, 2 and so on, as children of the
    // emitter. Everything is set before the caller runs a frame, which the awake condition needs,
    // since it emits before the first one. The amount is left at its default, one particle per
    // location.
    ParticleSystemController *Author(Engine::GameObject &o, Condition condition, Kind kind, int locations) {
        std::vector<Engine::Transform *> at;
        for (int i = 0; i < locations; ++i) {
            Engine::GameObject *l = scene.world.CreateGameObject("Location", &o.GetTransform());
            l->GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            at.push_back(&l->GetTransform());
        }
        auto *c = o.AddComponent<ParticleSystemController>();
        c->SetParticleType(kind);
        c->SetEmitLocations(std::move(at));
        c->SetEmitCondition(condition);
        return c;
    }
    void Frames(int n) { scene.world.RunFrames(n); }
};

} // namespace

// ---- the manager

TEST(ParticleSystemManager, AKindWithoutAnEntryEmitsNothingAndTheFirstOfTwoEntriesOfAKindIsUsed) {
    EffectsScene fx;
    Engine::ParticleSystem *second = fx.scene.world.CreateGameObject("Second")->AddComponent<Engine::ParticleSystem>(8);
    // no Saw entry; two Spark entries
    std::vector<ParticleSystemPool> table{{Kind::Spark, fx.systems[0]}, {Kind::Spark, second}};
    // Replaces the full table from the constructor. The Saw system still exists and is still
    // summed by EmittedInAll, but the manager no longer has a way to it.
    fx.manager->SetParticles(table);

    // Both overloads are tried, the one with a random-rotation flag and the one taking a rotation
    // per axis, because each has to cope with a missing kind.
    fx.manager->EmitParticle(Kind::Saw, glm::vec3(0.0f), glm::vec3(0.0f), 3, true);
    fx.manager->EmitParticle(Kind::Saw, glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(0.0f), 3);
    EXPECT_EQ(fx.EmittedInAll(), 0u) << "nothing for a kind the table lacks";
    EXPECT_EQ(second->TotalEmitted(), 0u);

    fx.manager->EmitParticle(Kind::Spark, {1.0f, 2.0f, 3.0f}, {0.0f, 4.0f, 0.0f}, 5, true);
    EXPECT_EQ(fx.Emitted(Kind::Spark), 5u);
    EXPECT_EQ(second->TotalEmitted(), 0u) << "only the first entry of a kind";
}

TEST(ParticleSystemManager, OneRandomRotationIsSharedByAllParticlesOfACallAndNoneWithout) {
    EffectsScene fx;
    const Engine::ParticleSystem &sparks = *fx.systems[0];
    fx.manager->EmitParticle(Kind::Spark, {1.0f, 2.0f, 3.0f}, {0.0f, 4.0f, 0.0f}, 4, true);
    ASSERT_EQ(sparks.ParticleCount(), 4u);
    // The angle is random, so only its range can be checked; the other particles are then compared
    // with the first one.
    const float angle = sparks.GetParticle(0).rotation;
    EXPECT_GE(angle, 0.0f);
    EXPECT_LE(angle, 360.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(sparks.GetParticle(i).rotation, angle);
        EXPECT_EQ(sparks.GetParticle(i).position, glm::vec3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(sparks.GetParticle(i).velocity, glm::vec3(0.0f, 4.0f, 0.0f));
    }
    // The flag is off here, so particle 4, the fifth in the system, must keep rotation 0.
    fx.manager->EmitParticle(Kind::Spark, glm::vec3(0.0f), glm::vec3(0.0f), 1, false);
    EXPECT_FLOAT_EQ(sparks.GetParticle(4).rotation, 0.0f);
    // In this overload the first vector after the position is the rotation, and it arrives in
    // rotation3D instead of the single angle.
    fx.manager->EmitParticle(Kind::Spark, glm::vec3(0.0f), {10.0f, 20.0f, 30.0f}, glm::vec3(0.0f), 1);
    EXPECT_EQ(sparks.GetParticle(5).rotation3D, glm::vec3(10.0f, 20.0f, 30.0f));
}

TEST(ParticleSystemManager, EmittingNeverMovesTheGamesRandomSource) {
    // the draws of a seeded match must come out the same with or without effects
    EffectsScene fx;
    // Takes the first four draws of seed 42 as the reference. The same seed is then set again and
    // effects run before the four draws are repeated; a single draw taken by an effect would shift
    // the sequence.
    Engine::Random::Seed(42);
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(Engine::Random::NextUInt());

    Engine::Random::Seed(42);
    for (int i = 0; i < 50; ++i) fx.manager->EmitParticle(Kind::Smoke, glm::vec3(0.0f), glm::vec3(1.0f), 1, true);
    ParticleSystemController *c = fx.Controller(Condition::everyFrame, Kind::ExhaustSmoke, 2);
    fx.Frames(10);
    c->Emit();
    std::vector<std::uint32_t> after;
    for (int i = 0; i < 4; ++i) after.push_back(Engine::Random::NextUInt());
    // Guards against an empty proof. The manager calls give 50, and the controller adds 2
    // locations x 10 frames plus 2 from the direct call, so 72 are expected and more than 50 shows
    // that the controller emitted too.
    EXPECT_GT(fx.EmittedInAll(), 50u);
    EXPECT_EQ(after, expected);
}

TEST(ParticleSystemManager, AWreckComesOnlyFromTheEmitterOfItsCarTypeAndStopAllClearsEverything) {
    EffectsScene fx;
    using CarType = Quorv::Zindar::Game::CarKind;
    Engine::ParticleSystem *jeepWreck =
        fx.scene.world.CreateGameObject("Wreck")->AddComponent<Engine::ParticleSystem>(4);
    // Only the jeep gets an emitter, so the bus request has nothing to use and must not fall back
    // to the jeep's.
    fx.manager->SetJunkCars({{CarType::Jeep, jeepWreck}});
    fx.manager->SpawnJunkCar({5.0f, 0.0f, 5.0f}, CarType::Bus);
    EXPECT_EQ(jeepWreck->TotalEmitted(), 0u) << "no emitter for a bus";
    fx.manager->SpawnJunkCar({5.0f, 0.0f, 5.0f}, CarType::Jeep);
    ASSERT_EQ(jeepWreck->ParticleCount(), 1u);
    EXPECT_EQ(jeepWreck->GetParticle(0).position, glm::vec3(5.0f, 0.0f, 5.0f));

    // Gives an ordinary system live particles as well, so the stop is checked on both the wreck
    // emitters and the particle table.
    fx.manager->EmitParticle(Kind::Fire, glm::vec3(0.0f), glm::vec3(0.0f), 3, true);
    fx.manager->StopAllParticle();
    EXPECT_EQ(jeepWreck->ParticleCount(), 0u);
    EXPECT_EQ(fx.systems[static_cast<std::size_t>(Kind::Fire)]->ParticleCount(), 0u);
}

// ---- the controller

TEST(ParticleSystemController, EmitsAtEachLocationInOrderAlongItsForwardTimesForceSkippingEmptyOnes) {
    EffectsScene fx;
    Engine::GameObject *o = fx.scene.world.CreateGameObject("Emitter");
    Engine::GameObject *a = fx.scene.world.CreateGameObject("A");
    a->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Engine::GameObject *b = fx.scene.world.CreateGameObject("B");
    b->GetTransform().SetPosition({0.0f, 0.0f, 7.0f});
    b->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f}); // facing +x
    auto *c = o->AddComponent<ParticleSystemController>();
    c->SetParticleType(Kind::itemPickup);
    // The empty entry stands in the middle, so the test would also notice a loop that stops at it
    // instead of passing over it.
    c->SetEmitLocations({&a->GetTransform(), nullptr, &b->GetTransform()});
    c->SetForce(3.0f);
    c->SetAmmount(2);
    c->Emit();

    const Engine::ParticleSystem &s = *fx.systems[static_cast<std::size_t>(Kind::itemPickup)];
    // Particles 0 and 1 come from A, 2 and 3 from B. A is not turned and faces +z, so force 3
    // gives the velocity (0, 0, 3); B is turned by 90 degrees and gives (3, 0, 0).
    ASSERT_EQ(s.ParticleCount(), 4u) << "two at each of the two locations";
    EXPECT_EQ(s.GetParticle(0).position, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(glm::distance(s.GetParticle(0).velocity, glm::vec3(0.0f, 0.0f, 3.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(s.GetParticle(3).position, glm::vec3(0.0f, 0.0f, 7.0f));
    EXPECT_NEAR(glm::distance(s.GetParticle(3).velocity, glm::vec3(3.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    // Compares the last particle of A with the first of B, the one neighbouring pair that crosses
    // from one location to the next.
    EXPECT_NE(s.GetParticle(1).rotation, s.GetParticle(2).rotation) << "a rotation drawn per location";
}

TEST(ParticleSystemController, WithoutLocationsOrWithoutAManagerItEmitsNothingAndDoesNotFail) {
    {
        EffectsScene fx;
        ParticleSystemController *none = fx.Controller(Condition::everyFrame, Kind::Spark, 0);
        fx.Frames(5);
        none->Emit();
        EXPECT_EQ(fx.EmittedInAll(), 0u);
        ParticleSystemController *empties = fx.Controller(Condition::manual, Kind::Spark, 0);
        // A list that has entries but no usable one is a different case from the empty list above.
        empties->SetEmitLocations({nullptr, nullptr});
        empties->Emit();
        EXPECT_EQ(fx.EmittedInAll(), 0u);
    }
    PhysicsTest::PhysicsScene bare; // no particle manager in this world
    auto *c = bare.world.CreateGameObject("Emitter")->AddComponent<ParticleSystemController>();
    c->SetEmitLocations({&c->GetGameObject()->GetTransform()});
    c->SetEmitCondition(Condition::everyFrame);
    bare.world.RunFrames(3);
    c->Emit();
    // The real check is that the frames and the direct call return at all; this line only records
    // it.
    SUCCEED() << "nothing to emit into, and no failure";
}

// Half a second is 30 frames of 1/60 s. The emitting frame sets the counter back without running
// it down, so the next emission comes 31 frames later: frames 1, 32, 63 and so on. Rounding in the
// summed frame times can leave a tiny rest and cost one more frame, hence 31 to 32.
TEST(ParticleSystemController, AFixedIntervalOfHalfASecondAtSixtyFramesASecondEmitsAboutEveryThirtyFirstFrame) {
    EffectsScene fx;
    ParticleSystemController *c = fx.Controller(Condition::fixedInterval);
    c->SetInterval(0.5f);
    c->SetIntervalCounter(0.0f); // emits in the first frame
    std::vector<int> frames;
    for (int frame = 1; frame <= 200; ++frame) {
        const std::size_t before = fx.Emitted(Kind::Spark);
        fx.Frames(1);
        if (fx.Emitted(Kind::Spark) > before) frames.push_back(frame);
    }
    // Even with gaps of 32 the emissions fall on frames 1, 33, 65, 97, 129, 161 and 193, so 200
    // frames hold at least six. The check also keeps front() below from being called on an empty
    // list.
    ASSERT_GE(frames.size(), 6u);
    EXPECT_EQ(frames.front(), 1) << "a counter of 0 emits in the first frame";
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const int gap = frames[i] - frames[i - 1];
        EXPECT_GE(gap, 31) << "the counter only runs down on frames that do not emit";
        EXPECT_LE(gap, 32);
    }

    // a counter authored above 0 waits that long first
    ParticleSystemController *late = fx.Controller(Condition::fixedInterval, Kind::Saw);
    late->SetInterval(0.5f);
    late->SetIntervalCounter(0.25f);
    // Zero means not yet emitted and ends up below the lower bound, so a controller that stays
    // silent for all 40 frames fails too.
    int first = 0;
    for (int frame = 1; frame <= 40 && first == 0; ++frame) {
        fx.Frames(1);
        if (fx.Emitted(Kind::Saw) > 0) first = frame;
    }
    // 0.25 s is 15 frames of running down, and the emission follows on the 16th, or on the 17th if
    // rounding leaves a rest.
    EXPECT_GE(first, 16);
    EXPECT_LE(first, 17);
}

// Takes a new emitter through the same life for each condition: three frames, off, on, destroyed.
// The count is read after each stage and never reset, so the numbers below are totals up to that
// point.
TEST(ParticleSystemController, EachConditionEmitsWhenItsMomentComes) {
    struct Case {
        Condition condition;
        const char *what;
    };
    for (const Case &c : std::vector<Case>{{Condition::manual, "only when called"},
                                           {Condition::awake, "once before the first frame and on each activation"},
                                           {Condition::everyFrame, "every frame"},
                                           {Condition::onDisable, "when disabled"},
                                           {Condition::destroy, "when destroyed"}}) {
        SCOPED_TRACE(c.what);
        EffectsScene fx;
        Engine::GameObject *o = fx.scene.world.CreateGameObject("Emitter");
        fx.Author(*o, c.condition, Kind::Spark, 1);
        const auto emitted = [&] { return static_cast<int>(fx.Emitted(Kind::Spark)); };
        fx.Frames(3);
        const int afterThreeFrames = emitted();
        o->SetActive(false);
        const int afterDisable = emitted();
        // Switching it on again matters for the end of the test: an object destroyed while
        // inactive would have nothing left to disable, and the second onDisable emission would not
        // come.
        o->SetActive(true);
        const int afterEnable = emitted();
        fx.scene.world.Destroy(o);
        // Gives the destruction a frame to take effect before the last count is read.
        fx.Frames(1);
        const int afterDestroy = emitted();
        switch (c.condition) {
        case Condition::manual:
            // The total only grows, so zero at the end covers the earlier stages as well.
            EXPECT_EQ(afterDestroy, 0);
            break;
        case Condition::awake:
            EXPECT_EQ(afterThreeFrames, 1) << "once, at the start, not each frame";
            EXPECT_EQ(afterDisable, 1);
            EXPECT_EQ(afterEnable, 2) << "again when it becomes active";
            EXPECT_EQ(afterDestroy, 2);
            break;
        case Condition::everyFrame:
            EXPECT_EQ(afterThreeFrames, 3);
            EXPECT_EQ(afterEnable, 3) << "not when switched";
            break;
        case Condition::onDisable:
            EXPECT_EQ(afterThreeFrames, 0);
            EXPECT_EQ(afterDisable, 1);
            EXPECT_EQ(afterEnable, 1);
            EXPECT_EQ(afterDestroy, 2) << "destruction disables it first";
            break;
        case Condition::destroy:
            EXPECT_EQ(afterEnable, 0);
            EXPECT_EQ(afterDestroy, 1);
            break;
        // The remaining conditions need time or physics and have tests of their own.
        default:
            break;
        }
    }
}

// The floor's top lies at y = 0, and the gate spans x from 5.5 to 6.5. One ball falls onto the
// floor while the other flies along x through the gate. The two emitters use different kinds, so
// their counts cannot mix.
TEST(ParticleSystemController, CollisionEmitsOnEverySolidContactAndTriggerWhenAVolumeEntersIt) {
    EffectsScene fx;
    // a ball dropped on a floor carrying a collision emitter; a trigger crossed by a ball
    Engine::BoxCollider *floor = fx.scene.Box("floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    fx.Author(*floor->GetGameObject(), Condition::collision, Kind::Spark, 1);
    Engine::BoxCollider *gate = fx.scene.TriggerBox("gate", {6.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
    fx.Author(*gate->GetGameObject(), Condition::trigger, Kind::Saw, 1);

    Engine::Rigidbody *dropped = fx.scene.Ball("dropped", {0.0f, 2.0f, 0.0f});
    dropped->SetUseGravity(true);
    Engine::Rigidbody *runner = fx.scene.Ball("runner", {3.0f, 1.0f, 0.0f}, 0.3f);
    runner->SetVelocity({6.0f, 0.0f, 0.0f});
    fx.scene.Step(60);
    // One emission although the ball stays on the floor: contact is counted when it begins, not
    // for each step it lasts.
    EXPECT_EQ(fx.Emitted(Kind::Spark), 1u) << "one landing, then resting";
    EXPECT_EQ(fx.Emitted(Kind::Saw), 1u) << "one entry";

    // Lifting the ball ends the contact, and clearing the velocity makes the second fall start
    // from rest like the first.
    dropped->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
    dropped->SetVelocity(glm::vec3(0.0f));
    fx.scene.Step(60);
    EXPECT_EQ(fx.Emitted(Kind::Spark), 2u) << "a second landing";
}

// ---- bullet impacts

TEST(BulletVFX, EverySolidContactKnocksOffFiveToNineHitsAtTheBulletAlongItsForward) {
    EffectsScene fx;
    fx.scene.Box("wall", {0.0f, 1.0f, 5.0f}, {20.0f, 2.0f, 1.0f});
    Engine::Rigidbody *bullet = fx.scene.Ball("bullet", {0.0f, 1.0f, 0.0f}, 0.1f);
    bullet->GetGameObject()->AddComponent<BulletVFX>();
    const Engine::ParticleSystem &hits = *fx.systems[static_cast<std::size_t>(Kind::BulletHit)];
    // Indexed by the number of hits in a shot. The two asserts before the increment limit that
    // number to 5 to 9, so the index stays inside the array.
    std::array<int, 12> seen{};
    for (int shot = 0; shot < 60; ++shot) {
        // Moves the shots across the wall, with x going from -3 to 3 and starting over. Position,
        // rotation, spin and velocity are all set again because the last impact may have changed
        // each of them.
        bullet->GetTransform()->SetPosition({static_cast<float>(shot % 7) - 3.0f, 1.0f, 0.0f});
        bullet->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        bullet->SetAngularVelocity(glm::vec3(0.0f));
        bullet->SetVelocity({0.0f, 0.0f, 20.0f});
        const std::size_t before = hits.TotalEmitted();
        // Steps singly so the bullet can be read right at the impact. If nothing is hit within 30
        // steps the loop ends, the count is 0 and the assert below fails.
        int steps = 0;
        while (hits.TotalEmitted() == before && steps++ < 30) fx.scene.Step(1);
        const std::size_t count = hits.TotalEmitted() - before;
        ASSERT_GE(count, 5u) << "shot " << shot;
        ASSERT_LE(count, 9u) << "shot " << shot;
        ++seen[count];
        // The newest particle is the last one in the system, so it belongs to this shot.
        const Engine::ParticleSystem::Particle &last = hits.GetParticle(hits.ParticleCount() - 1);
        const Engine::Transform &at = *bullet->GetTransform();
        EXPECT_NEAR(glm::distance(last.position, at.Position()), 0.0f, 0.05f) << "where the bullet met the wall";
        // The wall is 1 thick and centred at z = 5, so its face is at 4.5; a bullet of radius 0.1
        // touches it with its centre at 4.4.
        EXPECT_NEAR(last.position.z, 4.4f, 0.1f);
        EXPECT_NEAR(glm::distance(last.velocity, at.Forward()), 0.0f, 1e-3f) << "the bullet's forward";
        fx.scene.Step(20); // bounces off or rests; the next shot starts apart
    }
    // Sixty shots over five possible counts make it very unlikely that either end stays out by
    // chance, so a miss points to a narrowed range.
    EXPECT_GT(seen[5], 0) << "both ends of the range come up";
    EXPECT_GT(seen[9], 0);
}

// ---- headless cost

TEST(ParticleEffects, EmittingAllocatesNothingOnceTheSystemsExist) {
    // A counter that does not work would report no allocations and let the test pass without
    // proving anything.
    if (!Quorv::UIKit::Testing::HeapCounterWorks()) GTEST_SKIP() << "no heap counter in this binary";
    EffectsScene fx;
    ParticleSystemController *exhaust = fx.Controller(Condition::everyFrame, Kind::ExhaustSmoke, 3);
    ParticleSystemController *pickup = fx.Controller(Condition::manual, Kind::repairPickup, 1);
    pickup->SetAmmount(18);
    // Lets first-frame work finish before the baseline is read, so set-up allocations are not
    // charged to emitting.
    fx.Frames(2);
    const std::uint64_t before = Quorv::UIKit::Testing::HeapAllocations();
    for (int i = 0; i < 200; ++i) {
        fx.manager->EmitParticle(Kind::BulletHit, glm::vec3(0.0f), glm::vec3(1.0f), 9, true);
        fx.manager->EmitParticle(Kind::BigSaw, glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(0.0f), 2);
        pickup->Emit();
        exhaust->Emit();
    }
    // Covers the frame loop as well, where the exhaust emits by itself without a direct call.
    fx.Frames(30);
    EXPECT_EQ(Quorv::UIKit::Testing::HeapAllocations() - before, 0u);
    // Each round adds 9 + 2 + 18 + 3 = 32 particles, so the 200 rounds alone give 6400; the zero
    // above was not reached by emitting nothing.
    EXPECT_GT(fx.EmittedInAll(), 5000u) << "counted all the same";
}
