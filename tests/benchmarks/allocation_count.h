#pragma once

#include <cstddef>

namespace test {

/// How often this thread has allocated so far. Only the programs that are built with it count: the benchmarks, and the
/// engine's tests, but not under the thread sanitizer, which keeps the allocating functions to itself.
std::size_t AllocationCount();

}  // namespace test
