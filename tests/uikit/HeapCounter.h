#pragma once

#include <cstdint>

namespace Quorv::UIKit::Testing {

// Counts global operator new calls of the test process. The replacement is
// weak, so another counter linked into the same binary wins; Works() tells
// whether this one is the one counting.
std::uint64_t HeapAllocations();
bool HeapCounterWorks();

} // namespace Quorv::UIKit::Testing
