/*
 * Runs HazardMoment::Stage on two test arenas. Stage gets a callback that it calls to advance the
 * game, and a limit on how long it may go on. In the hazard arena it must succeed and leave a
 * burning flame, a raised blade and fewer barrels near the user's car; in the plain arena it must
 * fail without advancing a single frame.
 */
#include "app/HazardMoment.h"
#include "engine/core/Transform.h"
#include "skills/EnvironmentSawBlade.h"
#include "skills/ExplosiveBarrel.h"
#include "skills/Flamethrower.h"
#include "support/ArenaTestContext.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using Zindar::Testing::ArenaTestContext;
using namespace Quorv::Zindar;

namespace {

template <typename T> std::vector<T *> All(const Engine::World &world) {
    std::vector<T *> all;
    world.FindObjectsOfType(all);
    return all;
}

} // namespace

TEST(HazardMoment, TheShotsMomentHasAFlameBurningABladeUpAndBarrelsGoingOffBesideTheUsersCar) {
    ArenaTestContext::Options options;
    options.players = 3;
    options.arena = "hazard_arena.json";
    ArenaTestContext arena(options);
    // Counted before staging, since the proof that barrels went off is that fewer of them are
    // found in the world afterwards.
    const std::size_t barrels = All<Game::ExplosiveBarrel>(arena.world).size();
    ASSERT_TRUE(Zindar::App::HazardMoment::Stage(
        *arena.game, arena.world, [&] { arena.Frames(1); }, 60 * 120));
    arena.Frames(12); // as the shot lets the blasts bloom

    const VFX::Flamethrower *burning = nullptr;
    // The last emitting thrower found is kept, and so is the last active blade below; the distance
    // checks apply to those two. Null means none was found, and the asserts stop the test before
    // either pointer is used.
    for (const VFX::Flamethrower *thrower : All<VFX::Flamethrower>(arena.world))
        if (thrower->IsEmitting()) burning = thrower;
    const Game::EnvironmentSawBlade *up = nullptr;
    for (const Game::EnvironmentSawBlade *blade : All<Game::EnvironmentSawBlade>(arena.world))
        if (blade->IsActive()) up = blade;
    ASSERT_NE(burning, nullptr) << "a flame burns";
    ASSERT_NE(up, nullptr) << "a blade is out";
    EXPECT_LT(All<Game::ExplosiveBarrel>(arena.world).size(), barrels) << "barrels went off";
    const glm::vec3 car = arena.PawnOf(0).GetTransform()->Position();
    EXPECT_LT(glm::distance(car, burning->GetTransform()->Position()), 20.0f) << "in view of the user's car";
    EXPECT_LT(glm::distance(car, up->GetTransform()->Position()), 20.0f);
}

TEST(HazardMoment, AnArenaWithoutFlamesHasNoSuchMoment) {
    ArenaTestContext arena; // the plain test arena
    int frames = 0;
    EXPECT_FALSE(Zindar::App::HazardMoment::Stage(
        *arena.game, arena.world, [&] { ++frames; }, 100));
    EXPECT_EQ(frames, 0) << "it does not wait for what cannot come";
}
