#include "app/BenchmarkRunner.h"
#include "app/CommandLine.h"
#include "app/allocations/AllocationCounter.h"

#include <iostream>

int main(int argc, char **argv) {
    // the frame benchmark reports allocations per drawn frame
    Zindar::App::BenchmarkRunner::SetAllocationCounter(&Zindar::Bench::AllocationCount);
    return Zindar::App::RunCommandLine(argc, argv, std::cout, std::cerr);
}
