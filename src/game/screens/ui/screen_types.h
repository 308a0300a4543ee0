#pragma once

namespace game {

/// Makes the components of the screens and of the economy known by name.
void RegisterScreenTypes();

}  // namespace game
