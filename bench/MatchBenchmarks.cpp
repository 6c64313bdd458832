#include "app/HeadlessSession.h"
#include "app/allocations/AllocationCounter.h"
#include "engine/core/Log.h"
#include "match/GameManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <sys/resource.h>

namespace {

using Zindar::App::HeadlessSession;

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Frame cost of the 10-participant match of this run, once measured: the
// larger matches report their cost against it (a ratio from one run).
double g_tenParticipantFrameSeconds = 0.0;

// A whole headless match: the first one warms the pools, the second (a
// retry) is measured. Arguments: participants, match seconds.
void BM_HeadlessMatch(benchmark::State &state) {
    Engine::Log::SetQuiet(true);
    const int players = static_cast<int>(state.range(0));
    const float seconds = static_cast<float>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        Zindar::Content::MatchSettings options;
        options.seed = 1;
        options.players = players;
        options.duration = seconds;
        HeadlessSession session(options);
        HeadlessSession::MatchResult warm;
        session.PlayMatch(warm);
        state.ResumeTiming();

        const double simulatedBefore = session.World().TimeSinceStart();
        const std::uint64_t framesBefore = session.World().FrameCount();
        Zindar::Bench::AllocationScope allocations;
        const auto start = std::chrono::steady_clock::now();
        HeadlessSession::MatchResult result;
        const bool ended = session.PlayMatch(result);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        if (!ended) state.SkipWithError("the match did not end");
        const double frames = static_cast<double>(session.World().FrameCount() - framesBefore);
        const double simulated = session.World().TimeSinceStart() - simulatedBefore;
        state.counters["sim_s_per_wall_s"] = simulated / wall;
        state.counters["us_per_frame"] = wall / frames * 1e6;
        if (players == 10)
            g_tenParticipantFrameSeconds = wall / frames;
        else if (g_tenParticipantFrameSeconds > 0.0)
            state.counters["frame_cost_vs_10"] = wall / frames / g_tenParticipantFrameSeconds;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations.Allocations()) / frames;
        // allocations while the clock runs, after the count-in of a retry:
        // what a frame of play costs once the match is set up
        for (int extra = 3; extra <= 4; ++extra) {
            auto &manager = *session.Game().Manager();
            manager.ReloadGame();
            while (manager.CurrentState() != Quorv::Zindar::Managers::GameManager::State::Game)
                session.World().Tick(Engine::World::kHeadlessFrameTime);
            Zindar::Bench::AllocationScope play;
            std::uint64_t playFrames = 0;
            while (manager.CurrentState() == Quorv::Zindar::Managers::GameManager::State::Game) {
                session.World().Tick(Engine::World::kHeadlessFrameTime);
                ++playFrames;
            }
            state.counters["play_allocs_per_frame_match" + std::to_string(extra)] =
                static_cast<double>(play.Allocations()) / static_cast<double>(playFrames);
        }
        state.counters["peak_MiB"] = PeakMemoryMiB();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HeadlessMatch)
    ->Args({10, 300})
    ->Args({40, 120})
    ->Args({160, 60})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
