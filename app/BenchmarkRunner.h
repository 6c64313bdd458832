#pragma once

#include "content/MatchSettings.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace Zindar::App {

class WindowHost;
struct WindowRequest;

// A seeded autopilot match drawn frame after frame as fast as it goes, with
// the frame times, the processor time and the allocations reported.
class BenchmarkRunner {
public:
    struct Result {
        int frames = 0;
        int players = 0;
        double medianMs = 0.0;
        double p95Ms = 0.0;
        double framesPerSecond = 0.0;
        double simulationCpuMs = 0.0; // per frame, all threads of the process
        double drawingCpuMs = 0.0;
        double simulationWallMs = 0.0;
        double drawingWallMs = 0.0;
        std::int64_t totalAllocations = -1; // operator new calls over the measured frames; -1: not counted
        int drawCalls = 0;                  // of the last frame
        double firstFrameMs = 0.0;          // from launch to the first frame on screen
        int qualityLevel = 0;               // the engine's, while measured
        int cores = 0;                      // the process may run on
    };

    // The count of operator new calls of the process; the executable sets
    // it (a library must not replace the global allocator).
    using AllocationCounter = std::uint64_t (*)();
    static void SetAllocationCounter(AllocationCounter counter) { _countAllocations = counter; }

    explicit BenchmarkRunner(WindowHost &host) : _host(host) {}

    // Measures `frames` drawn frames of a retried match; answers the process exit code.
    int Run(int frames, Result &result, std::ostream &err);
    static void Write(const Result &result, const Content::MatchSettings &settings, const WindowRequest &window,
                      std::ostream &out);
    // The cores this process may run on: its affinity, at least 1.
    static int UsableCores();

private:
    static inline AllocationCounter _countAllocations = nullptr;

    WindowHost &_host;
    std::vector<double> _frameMs; // samples, reserved before the measured frames
};

} // namespace Zindar::App
