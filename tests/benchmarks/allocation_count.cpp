#include "benchmarks/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

std::size_t test::AllocationCount() {
    return allocationCount;
}

// The standard library's other forms, but for the over-aligned ones, end in these.

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(std::max(size, std::size_t{1}))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
