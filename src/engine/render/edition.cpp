/*
 * Hands out rising numbers from one atomic counter, starting at 1.
 */
#include "engine/render/edition.h"

#include <atomic>

namespace engine {

std::uint64_t Edition::Next() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace engine
