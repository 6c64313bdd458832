#include "app/allocations/AllocationCounter.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Quorv::Zindar;

namespace {

// Every pawn steers round a circle of its own, so they drive, turn and
// meet the walls and ramp.
void SteerAll(Managers::GameManager &manager, double time) {
    for (int id = 0; id < manager.PlayerCount(); ++id) {
        Game::Pawn *pawn = manager.GetPlayer(id)->CurrentPawn();
        if (!pawn) continue;
        // The id shifts the phase by one radian, so neighbours head different ways. A full turn
        // takes 2π / 0.7, about 9 seconds.
        const float angle = static_cast<float>(time * 0.7 + id);
        pawn->GetMovement().SetInput({std::cos(angle), std::sin(angle)});
    }
}

// Ten pawns driving in the test arena for a simulated minute.
void BM_TenPawnsDrivingOneMinute(benchmark::State &state) {
    Engine::Log::SetQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        Engine::World world;
        Zindar::Content::MatchSettings options;
        options.players = 10;
        options.duration = 3600.0f;
        options.arena = "test_arena.json";
        options.standInNickname = "Player"; // a signed-up player, so the match has its participants
        Zindar::Content::GameBootstrap game(world, options);
        // sign-in answers over a few frames; the menu then has the user
        for (int f = 0; f < 600 && !game.Manager()->GetPlayer(0); ++f) world.RunFrames(1);
        if (!game.Manager()->GetPlayer(0)) {
            state.SkipWithError("the game never reached its menu");
            return;
        }
        game.Manager()->GetPlayer(0)->SetCar(game.Cars().Cars()[4]);
        game.Manager()->LoadGameScene();
        for (int i = 0; i < 10; ++i) world.Tick(Engine::World::kHeadlessFrameTime);
        // warm-up: pools, contact tables and scratch buffers reach their size
        for (int i = 0; i < 300; ++i) {
            SteerAll(*game.Manager(), world.TimeSinceStart());
            world.Tick(Engine::World::kHeadlessFrameTime);
        }
        const std::uint64_t stepsBefore = world.FixedStepCount();
        state.ResumeTiming();

        Zindar::Bench::AllocationScope allocations;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            SteerAll(*game.Manager(), world.TimeSinceStart());
            world.Tick(Engine::World::kHeadlessFrameTime);
        }
        state.PauseTiming();
        const double steps = static_cast<double>(world.FixedStepCount() - stepsBefore);
        state.counters["steps"] = steps;
        state.counters["allocs/step"] = static_cast<double>(allocations.Allocations()) / steps;
        state.counters["us/step"] =
            benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenPawnsDrivingOneMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
