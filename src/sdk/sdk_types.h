#pragma once

namespace sdk {

/// Makes this layer's types, and those of the layers below it, known by name.
void RegisterSdkTypes();

/// What this layer and those below it do once the engine runs, before the first scene is loaded.
void RunLoadTimeHooks();

}  // namespace sdk
