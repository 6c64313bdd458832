/*
 * Times drawn frames of a match and prints a summary. Run plays a first match undrawn, restarts
 * it, draws a stretch of unmeasured frames and then takes wall time and process CPU time around
 * the simulation and drawing halves of each frame. The samples are reduced to a Result, which
 * Write turns into text. Run answers 1 when there is no game, a match does not start or no frame
 * was measured, and the Result is then not meant for Write.
 */
#include "app/BenchmarkRunner.h"

#include "app/WindowHost.h"
#include "app/WindowRequest.h"
#include "content/GameBootstrap.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Window.h"
#include "match/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ostream>
#include <sched.h>
#include <thread>

namespace Zindar::App {

using namespace Quorv::Zindar;
using State = Managers::GameManager::State;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kFrameTime = WindowHost::kFrameTime;
constexpr int kFramesPerSecond = WindowHost::kFramesPerSecond;
constexpr int kStartFrames = WindowHost::kStartFrames;
constexpr int kBenchWarmFrames = 60;       // first drawn frames upload meshes; not measured
constexpr int kBenchPoolWarmSeconds = 180; // of a first match, simulated undrawn before the measured retry

// This clock adds up the CPU time of the process's threads, so with several busy threads a
// difference can exceed the wall time.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// The list comes by value, so sorting it leaves the caller's samples alone. The position is
// rounded to the nearest: 10 samples at 0.5 give 4.5 + 0.5 = 5, the sixth value, not a mean of the
// middle two.
double Percentile(std::vector<double> sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t index =
        std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * (sorted.size() - 1) + 0.5));
    return sorted[index];
}

} // namespace

int BenchmarkRunner::Run(int frames, Result &result, std::ostream &err) {
    // An early return leaves defaults behind, not figures of an earlier run.
    result = {};
    if (!_host.HasGame()) return 1;
    if (!_host.StartMatch()) {
        err << "zindar: the match did not start\n";
        return 1;
    }
    Managers::GameManager &manager = *_host.Game().Manager();
    // A first match sizes the pools at its peaks; a retry starts with them
    // topped up, as every match after the first does. Measured frames are of
    // the retry, so what they allocate is what play allocates.
    for (int f = 0; f < kBenchPoolWarmSeconds * kFramesPerSecond && manager.CurrentState() == State::Game; ++f)
        _host.StepWorld(kFrameTime);
    manager.ReloadGame();
    // The frame limit keeps a restart that never reaches play from looping forever; the check
    // below then reports it.
    for (int f = 0; f < kStartFrames && manager.CurrentState() != State::Game; ++f) _host.StepWorld(kFrameTime);
    if (manager.CurrentState() != State::Game) {
        err << "zindar: the retried match did not start\n";
        return 1;
    }
    // Done before the loop, so its cost stays out of the samples.
    _host.WarmShaders();
    _frameMs.clear();
    // Growing the list inside the loop would allocate and so disturb the very count being taken.
    _frameMs.reserve(static_cast<std::size_t>(frames));
    double simulationCpu = 0.0, drawingCpu = 0.0, simulationWall = 0.0, drawingWall = 0.0;
    std::uint64_t allocationsAtStart = 0;
    // For 300 frames the loop runs 360 times, and passes 60 to 359 are measured.
    for (int f = 0; f < kBenchWarmFrames + frames; ++f) {
        // Read at the first measured frame, so allocations of the warm frames are left out.
        if (f == kBenchWarmFrames && _countAllocations) allocationsAtStart = _countAllocations();
        const Clock::time_point start = Clock::now();
        const double cpu0 = ProcessCpuMs();
        Engine::Input::UpdateInternal(_host.InputBackend());
        // Quitting ends the loop early; the figures then cover the frames sampled so far.
        if (Engine::Input::State().QuitRequested()) break;
        // Once the match has left play, frames are still drawn and sampled, but without a
        // simulation step.
        if (manager.CurrentState() == State::Game) _host.StepWorld(kFrameTime);
        const double cpu1 = ProcessCpuMs();
        const Clock::time_point drawStart = Clock::now();
        _host.Draw(kFrameTime);
        _host.GetWindow().SwapBuffers();
        const double cpu2 = ProcessCpuMs();
        if (f < kBenchWarmFrames) continue;
        // Runs from before the input update to after the buffer swap, so it covers both halves.
        _frameMs.push_back(WindowHost::MsSince(start));
        simulationWall += std::chrono::duration<double, std::milli>(drawStart - start).count();
        drawingWall += WindowHost::MsSince(drawStart);
        simulationCpu += cpu1 - cpu0;
        drawingCpu += cpu2 - cpu1;
    }
    // Without a counter the field keeps its -1, which Write shows as not counted.
    if (_countAllocations)
        result.totalAllocations = static_cast<std::int64_t>(_countAllocations() - allocationsAtStart);
    result.frames = static_cast<int>(_frameMs.size());
    if (result.frames == 0) return 1;
    const double n = result.frames;
    result.medianMs = Percentile(_frameMs, 0.5);
    result.p95Ms = Percentile(_frameMs, 0.95);
    double total = 0.0;
    for (double ms : _frameMs) total += ms;
    // Derived from the summed time, not the median: 300 frames in 2000 ms are 150 per second.
    result.framesPerSecond = total > 0.0 ? 1000.0 * n / total : 0.0;
    result.simulationCpuMs = simulationCpu / n;
    result.drawingCpuMs = drawingCpu / n;
    result.simulationWallMs = simulationWall / n;
    result.drawingWallMs = drawingWall / n;
    result.drawCalls = _host.Renderer().DrawCalls();
    result.players = manager.PlayerCount();
    result.firstFrameMs = _host.FirstFrameMs();
    result.qualityLevel = Engine::QualitySettings::GetQualityLevel();
    result.cores = UsableCores();
    return 0;
}

int BenchmarkRunner::UsableCores() {
    // the cores this process may run on (a container or taskset narrows them), not the machine's
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
    const unsigned machine = std::thread::hardware_concurrency();
    // hardware_concurrency may answer 0 when the number is unknown.
    return machine > 0 ? static_cast<int>(machine) : 1;
}

void BenchmarkRunner::Write(const Result &r, const Content::MatchSettings &settings, const WindowRequest &window,
                            std::ostream &out) {
    out << fmt::format("{} frames of a retried match at {}x{}, {} players, seed {}, quality {}, {} {} usable\n",
                       r.frames, window.width, window.height, r.players, settings.seed, r.qualityLevel, r.cores,
                       r.cores == 1 ? "core" : "cores");
    out << fmt::format("frame time: median {:.2f} ms, 95th percentile {:.2f} ms, {:.1f} frames per second\n",
                       r.medianMs, r.p95Ms, r.framesPerSecond);
    out << fmt::format("per frame: simulation {:.2f} ms wall / {:.2f} ms CPU, drawing {:.2f} ms wall / {:.2f} ms "
                       "CPU (all threads)\n",
                       r.simulationWallMs, r.simulationCpuMs, r.drawingWallMs, r.drawingCpuMs);
    // The division needs at least one frame, which an exit code of 0 from Run guarantees.
    if (r.totalAllocations < 0)
        out << "allocations per frame: not counted\n";
    else
        out << fmt::format("allocations per frame: {:.2f} ({} over the measured frames)\n",
                           static_cast<double>(r.totalAllocations) / r.frames, r.totalAllocations);
    out << fmt::format("draw calls in the last frame: {}\n", r.drawCalls);
    out << fmt::format("first frame on screen {:.0f} ms after launch\n", r.firstFrameMs);
}

} // namespace Zindar::App
