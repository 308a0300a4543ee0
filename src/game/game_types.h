#pragma once

namespace game {

/// Makes this layer's types, and those of the layers below it, known by name.
void RegisterGameTypes();

/// What this layer and those below it do once the engine runs, before the first scene is loaded.
void RunLoadTimeHooks();

}  // namespace game
