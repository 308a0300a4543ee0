#pragma once

#include <cstddef>

namespace test {

/// How often this thread has allocated so far. Only the programs that are built with it count: the benchmarks, and the
/// engine's tests.
std::size_t AllocationCount();

}  // namespace test
