#include "game/game_types.h"

#include "sdk/sdk_types.h"

namespace game {

void RegisterGameTypes() {
    sdk::RegisterSdkTypes();
}

}  // namespace game
