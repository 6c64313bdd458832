/*
 * These tests kill pawns through AddDamage and check what death leaves behind: particle bursts,
 * kill credit, the crown and pooled objects. Each one builds its own ArenaTestContext, queues
 * damage far above a pawn's health, then advances two frames, because nothing has happened yet
 * when AddDamage returns. Emission totals are read before the kill and compared afterwards, so
 * what counts is the increase. Respawn is reached by simulating 5.1 seconds more. One test leaves
 * death aside and drives a PawnMarker, which has to be given its templates and player id before
 * Spawn.
 */
#include "combat/Damage.h"
#include "combat/PawnMarker.h"
#include "combat/PhysicsBody.h"
#include "engine/audio/AudioSource.h"
#include "fx/ParticleSystemManager.h"
#include "support/ArenaTestContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::Damage;
using Quorv::Zindar::Managers::ParticleSystemManager;
using PlayerState = Quorv::Zindar::Players::Player::State;
using ParticleType = Quorv::Zindar::VFX::ParticleSystemPool::Type;

namespace {
// The enum value is used directly as the index, so listAllParticle has to keep the order of
// ParticleType. The reference points into the manager singleton, and the tests call this only
// after their arena is built.
const Engine::ParticleSystem &SystemOf(ParticleType type) {
    return *ParticleSystemManager::Instance()->listAllParticle[static_cast<std::size_t>(type)].system;
}
} // namespace

TEST(PawnDeath, LethalHitRunsTheDeathEffectsCreditsTheKillerAndReturnsEverythingToThePools) {
    ArenaTestContext arena;
    // The last argument picks car 4, and the wreck emitter below is looked up under the same index
    // 4. Changing one without the other would watch the wrong emitter.
    Quorv::Zindar::Game::Pawn &victim = arena.PlacePawn(2, {0.0f, 0.3f, -10.0f}, 0.0f, 4);
    arena.Simulate(0.2f);
    // Car and motor are remembered before the hit, because after it participant 2 has no pawn to
    // ask. The pointers serve twice: to see the objects deactivated, and to recognise them after
    // the respawn.
    Quorv::Zindar::Game::Car *car = victim.GetCar();
    Quorv::Zindar::Game::PhysicsBody *motor = victim.GetMovement().GetPhysicsBody();
    ASSERT_NE(motor, nullptr);
    const std::size_t explosionsBefore = SystemOf(ParticleType::Explosion).TotalEmitted();
    const auto &wreck = *ParticleSystemManager::Instance()->junkCarParticleSystems[4].emitter;
    const std::size_t wrecksBefore = wreck.TotalEmitted();

    victim.GetHealth().AddDamage(Damage(1, Damage::Source::Cannon, 1000.0f));
    arena.Frames(2); // the damage is applied at the next physics step

    EXPECT_EQ(arena.Participant(2).CurrentState(), PlayerState::Dead);
    EXPECT_EQ(arena.Participant(2).CurrentPawn(), nullptr);
    // The first argument of Damage was 1, so the kill, the crown and the damage dealt are all
    // expected on participant 1.
    EXPECT_EQ(arena.Participant(1).KillCount(), 1);
    EXPECT_TRUE(arena.Participant(1).HasCrown());
    EXPECT_GT(arena.Participant(1).DamageDealt(), 0.0f);
    EXPECT_EQ(SystemOf(ParticleType::Explosion).TotalEmitted(), explosionsBefore + 1);
    const auto &blast = SystemOf(ParticleType::Explosion);
    // This has to stop the test at zero particles, since ParticleCount() - 1 would then be no
    // valid index. The last particle is taken as the one just emitted.
    ASSERT_GT(blast.ParticleCount(), 0u);
    EXPECT_NEAR(blast.GetParticle(blast.ParticleCount() - 1).velocity.y, 2.0f, 0.1f) << "rising along the pawn's up";
    EXPECT_EQ(wreck.TotalEmitted(), wrecksBefore + 1) << "the wreck of the sedan";
    for (Engine::GameObject *object : {victim.GetGameObject(), car->GetGameObject(), motor->GetGameObject()})
        EXPECT_FALSE(object->ActiveSelf()) << object->Name() << " is back in its pool";
    // Vulnerability is checked on the pooled pawn itself, since the next spawn takes this same
    // object.
    EXPECT_TRUE(victim.Vulnerable());

    arena.Simulate(5.1f);
    ASSERT_EQ(arena.Participant(2).CurrentState(), PlayerState::Alive);
    Quorv::Zindar::Game::Pawn &again = arena.PawnOf(2);
    EXPECT_EQ(&again, &victim) << "the next spawn reuses the pawn";
    EXPECT_EQ(again.GetCar(), car);
    EXPECT_EQ(again.GetMovement().GetPhysicsBody(), motor);
    EXPECT_GT(again.GetHealth().CurrentHealth(), 0.0f) << "full health again";
}

// An attacker id of -1 stands for no participant. The victim still dies, but no kill count may
// move and the ranking has to stay as it was, with player 0 at rank 0.
TEST(PawnDeath, HazardKillCreditsNobody) {
    ArenaTestContext arena;
    Quorv::Zindar::Game::Pawn &victim = arena.PawnOf(3);
    victim.GetHealth().AddDamage(Damage(-1, Damage::Source::Environment, 1000.0f));
    arena.Frames(2);
    EXPECT_EQ(arena.Participant(3).CurrentState(), PlayerState::Dead);
    for (int id = 0; id < 4; ++id) EXPECT_EQ(arena.Participant(id).KillCount(), 0);
    EXPECT_EQ(arena.Manager().GetPlayerRank(0), 0) << "no re-sort";
}

TEST(PawnMarker, SpawnsAPawnWithItsCarForItsParticipant) {
    ArenaTestContext arena;
    Engine::GameObject *markerObject = arena.world.CreateGameObject("marker");
    markerObject->GetTransform().SetPosition({5.0f, 0.3f, 5.0f});
    auto *marker = markerObject->AddComponent<Quorv::Zindar::Game::PawnMarker>();
    marker->SetPoolObject(arena.PawnTemplate());
    marker->SetCar(arena.CarTemplate(2));
    marker->SetPlayerId(3);
    marker->Spawn();
    // The marker hands back its instance as a general pool object; the cast gives null if nothing
    // was spawned or if it is not a Pawn, and the assertion ends the test before it is used.
    auto *pawn = dynamic_cast<Quorv::Zindar::Game::Pawn *>(marker->PoolObjectInstance());
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(pawn->PlayerId(), 3);
    ASSERT_NE(pawn->GetCar(), nullptr);
    // Foodtruck is the type that CarTemplate(2) gives, which shows the car came from the marker's
    // setting.
    EXPECT_EQ(pawn->GetCar()->CarType(), Quorv::Zindar::Game::Car::Type::Foodtruck);
}

// The crown belongs to the participant, while the pawn only displays it. A pooled pawn could
// therefore carry a stale crown to its next owner, so the leader's old pawn is deliberately handed
// to participant 3 and inspected.
TEST(PawnDeath, ThePawnOfADeadLeaderComesBackWithoutTheCrown) {
    ArenaTestContext arena;
    arena.PawnOf(2).GetHealth().AddDamage(Damage(1, Damage::Source::Ram, 1000.0f));
    arena.Frames(2);
    ASSERT_TRUE(arena.Participant(1).HasCrown());
    Quorv::Zindar::Game::Pawn *crowned = &arena.PawnOf(1);
    ASSERT_TRUE(crowned->CrownActive());

    // the leader dies to a hazard and keeps the crown while it waits
    crowned->GetHealth().AddDamage(Damage(-1, Damage::Source::Environment, 1000.0f));
    arena.Frames(2);
    ASSERT_EQ(arena.Participant(1).CurrentState(), PlayerState::Dead);
    ASSERT_TRUE(arena.Participant(1).HasCrown());

    // participant 3 respawns until the pool hands it the leader's old pawn
    for (int tries = 0; tries < 32 && &arena.PawnOf(3) != crowned; ++tries)
        arena.PlacePawn(3, {5.0f, 0.3f, 5.0f}, 0.0f);
    // The loop above ends either on a match or after 32 tries, and this tells the two apart.
    // Without it the crown check could pass on a pawn that was never reused.
    ASSERT_EQ(&arena.PawnOf(3), crowned) << "the pool never handed the pawn out again";
    EXPECT_FALSE(crowned->CrownActive()) << "a participant without the crown does not wear it";

    arena.Simulate(5.1f);
    ASSERT_EQ(arena.Participant(1).CurrentState(), PlayerState::Alive);
    EXPECT_TRUE(arena.PawnOf(1).CrownActive()) << "the leader wears it again on its new pawn";
}

TEST(PawnDeath, TheCarGoesUpInABlastOfItsOwnAboveTheWreck) {
    ArenaTestContext arena;
    Quorv::Zindar::Game::Pawn &victim = arena.PlacePawn(2, {6.0f, 0.3f, -10.0f}, 0.0f, 4);
    arena.Simulate(0.2f);
    // The position is copied before the kill, since the pawn goes back to its pool and may be
    // moved later.
    const glm::vec3 at = victim.GetTransform()->Position();
    const std::size_t before = SystemOf(ParticleType::CarExplosion).TotalEmitted();

    victim.GetHealth().AddDamage(Damage(1, Damage::Source::Cannon, 1000.0f));
    arena.Frames(2);

    ASSERT_EQ(SystemOf(ParticleType::CarExplosion).TotalEmitted(), before + 1) << "one blast a car";
    const auto &blast = SystemOf(ParticleType::CarExplosion);
    const auto &p = blast.GetParticle(blast.ParticleCount() - 1);
    // The x and z offsets are added, not combined as a true distance: 0.2 and 0.2 give 0.4 and
    // pass, 0.3 and 0.3 give 0.6 and fail.
    EXPECT_LT(std::abs(p.position.x - at.x) + std::abs(p.position.z - at.z), 0.5f) << "where the car was";
    EXPECT_GT(p.position.y, at.y + 0.5f) << "from the heart of the body, not the floor";
    EXPECT_GT(p.velocity.y, 0.5f) << "rising";
}
