#include "AllocationCounter.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "match/LevelController.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"

#include <benchmark/benchmark.h>

using namespace Quorv::Zindar;

namespace {

class Crate : public Pooling::PoolObject {};

// A world with a pool manager holding one template.
struct PoolWorld {
    Engine::World world;
    Engine::Prefab prefab{"Crate", [](Engine::World &w, Engine::Transform *parent) {
                              Engine::GameObject *root = w.CreateGameObject("Crate", parent);
                              root->AddComponent<Crate>()->SetId(0);
                              return root;
                          }};
    Managers::PoolManager *manager = nullptr;

    PoolWorld() {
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

void BM_MatchClockFrame(benchmark::State &state) {
    Engine::Log::SetQuiet(true);
    Engine::World world;
    static const Tuning::GameModeData longMatch({}, Quorv::GamedevKit::TimeAndDuration::Duration(1.0e9f), 15.0f, 1,
                                                5.0f, 10, {});
    Managers::GameManager *manager = nullptr;
    {
        Engine::World::ConstructionScope scope(world);
        manager = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        Managers::GameManager::Authored authored;
        authored.gameModeData = &longMatch;
        manager->SetAuthored(authored);
    }
    world.Scenes().Register("MainMenu", [](Engine::World &, Engine::Scene &) {});
    world.Scenes().Register("Arena", [](Engine::World &w, Engine::Scene &) {
        w.CreateGameObject("Level")->AddComponent<Game::LevelController>();
    });
    manager->Seams().savedNickname = [] { return std::string("bench"); };
    world.RunFrames(3);
    manager->LoadGameScene();
    world.RunFrames(5);
    if (manager->CurrentState() != Managers::GameManager::State::Game) state.SkipWithError("match did not start");
    Zindar::Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick(Engine::World::kHeadlessFrameTime);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.Allocations()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MatchClockFrame);

} // namespace

BENCHMARK_MAIN();
