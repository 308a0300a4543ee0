#pragma once

namespace engine {

/// Makes the engine's components and settings known by name.
void RegisterEngineTypes();

}  // namespace engine
