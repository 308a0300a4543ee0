#pragma once

#include <cstddef>

namespace test {

/// How often this thread has allocated so far. Only the benchmark program counts.
std::size_t AllocationCount();

}  // namespace test
