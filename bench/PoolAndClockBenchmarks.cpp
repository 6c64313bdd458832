#include "app/allocations/AllocationCounter.h"
#include "content/GameBootstrap.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"

#include <benchmark/benchmark.h>

using namespace Quorv::Zindar;

namespace {

class Crate : public Pooling::PoolObject {};

// A world with a pool manager holding one template.
struct PoolWorld {
    // Declared first so that it is destroyed last, after the prefab whose asset was built in it.
    Engine::World world;
    Engine::Prefab prefab{"Crate", [](Engine::World &w, Engine::Transform *parent) {
                              Engine::GameObject *root = w.CreateGameObject("Crate", parent);
                              root->AddComponent<Crate>()->SetId(0);
                              return root;
                          }};
    // Not owned: the component sits on an object made by the world.
    Managers::PoolManager *manager = nullptr;

    PoolWorld() {
        // Stays open to the end of the constructor, so it covers both the manager's creation and
        // its list of items.
        Engine::World::ConstructionScope scope(world);
        Engine::GameObject *object = world.CreateGameObject("PoolManager");
        manager = object->AddComponent<Managers::PoolManager>();
        manager->SetPoolItems({prefab.Asset(world)->GetComponent<Crate>()});
    }
};

void BM_PoolSpawnReturnWarm(benchmark::State &state) {
    PoolWorld pools;
    Crate *templ = pools.prefab.Asset(pools.world)->GetComponent<Crate>();
    // warm: one instance made and returned
    templ->Spawn<Crate>()->Despawn();
    Zindar::Bench::AllocationScope allocations;
    for (auto _ : state) {
        Crate *crate = templ->Spawn<Crate>(glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(crate);
        crate->Despawn();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.Allocations()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolSpawnReturnWarm);

// The match flow's frame (clock, standings, respawn countdowns) with the user
// alone in the test arena, so the clock is most of what a frame costs.
void BM_MatchClockFrame(benchmark::State &state) {
    Engine::Log::SetQuiet(true);
    Engine::World world;
    Zindar::Content::MatchSettings options;
    options.players = 1;
    options.duration = 36000.0f;
    options.arena = "test_arena.json";
    options.standInNickname = "Player"; // a signed-up player, so the match has its participants
    Zindar::Content::GameBootstrap game(world, options);
    // sign-in answers over a few frames; the menu then has the user
    for (int f = 0; f < 600 && !game.Manager()->GetPlayer(0); ++f) world.RunFrames(1);
    if (!game.Manager()->GetPlayer(0)) {
        state.SkipWithError("the game never reached its menu");
        return;
    }
    Managers::GameManager *manager = game.Manager();
    manager->GetPlayer(0)->SetCar(game.Cars().Cars().front());
    manager->LoadGameScene();
    for (int i = 0; i < 600 && manager->CurrentState() != Managers::GameManager::State::Game; ++i)
        world.Tick(Engine::World::kHeadlessFrameTime);
    if (manager->CurrentState() != Managers::GameManager::State::Game) state.SkipWithError("match did not start");
    // the pawn settles on the floor first
    for (int i = 0; i < 120; ++i) world.Tick(Engine::World::kHeadlessFrameTime);
    Zindar::Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick(Engine::World::kHeadlessFrameTime);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.Allocations()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MatchClockFrame);

} // namespace

BENCHMARK_MAIN();
