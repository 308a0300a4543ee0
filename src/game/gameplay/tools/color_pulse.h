#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/math/color.h"

namespace engine {
class Material;
}

namespace game {

/// Pulses a material's colour until the routine is stopped: it jumps to `first` and fades to `second`, then the other
/// way round, 1.2 s of real time each.
engine::Routine PulseColor(std::shared_ptr<engine::Material> material, engine::Color first, engine::Color second);

}  // namespace game
