/*
 * Formats bits from the system's random source as a version 4 GUID.
 */
#include "engine/core/guid.h"

#include <random>

#include <fmt/format.h>

namespace engine {

std::string NewGuid() {
    std::random_device source;
    const auto bits = [&](unsigned count) { return source() >> (32 - count); };
    // The literal 4 is the version; 0x8000 with 14 random bits gives 8000 to bfff, the standard
    // variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

}  // namespace engine
