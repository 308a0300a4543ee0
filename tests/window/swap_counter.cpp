// Loaded into a program ahead of SDL, it counts the frames that the program shows, in the file that
// GLAMORA_SWAP_COUNT names: eight bytes, a count in this machine's order, which another process may read at any time.

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

struct SDL_Window;

namespace {

std::atomic<std::uint64_t>* OpenCount() {
    const char* path = std::getenv("GLAMORA_SWAP_COUNT");
    const int file = path != nullptr ? open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (file < 0 || ftruncate(file, sizeof(std::uint64_t)) != 0) {
        std::abort();
    }
    void* count = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    if (count == MAP_FAILED) {
        std::abort();
    }
    return static_cast<std::atomic<std::uint64_t>*>(count);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::atomic<std::uint64_t>* const count = OpenCount();
    count->fetch_add(1, std::memory_order_relaxed);
    swap(window);
}
