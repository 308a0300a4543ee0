#pragma once

namespace desktop {

/// Fits the C library's allocator to the game's use of memory. Call it before any thread starts.
void TuneAllocator();
/// Hands the heap's holes back to the system. It takes milliseconds, so it is for the end of loading.
void ReleaseFreeMemory();

}  // namespace desktop
