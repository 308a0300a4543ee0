#pragma once

namespace foundation {

/// Makes this layer's types, and those of the layers below it, known by name.
void RegisterFoundationTypes();

/// Once the engine runs, before the first scene.
void RunLoadTimeHooks();

}  // namespace foundation
