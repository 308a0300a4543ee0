#pragma once

namespace game {

/// Makes this layer's types, and those of the layers below it, known by name.
void RegisterGameTypes();

}  // namespace game
