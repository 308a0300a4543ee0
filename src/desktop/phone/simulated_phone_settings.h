#pragma once

#include <string>

#include "engine/reflect/type_builder.h"

namespace desktop {

/// The settings asset that says what kind of phone is simulated, and where in the world it is.
struct SimulatedPhone {
    static void Describe(engine::TypeBuilder<SimulatedPhone>& type);

    bool inEea = true;
    bool network = true;
    bool trackingEnabled = true;
    std::string advertisingId;
    /// A certificate authority trusted in place of the system's, for servers of one's own.
    std::string trustedCaFile;
};

}  // namespace desktop
