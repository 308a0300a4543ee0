#include "game/game_types.h"

#include "game/screens/progress/progress_types.h"
#include "sdk/sdk_types.h"

namespace game {

void RegisterGameTypes() {
    sdk::RegisterSdkTypes();
    RegisterProgressTypes();
}

void RunLoadTimeHooks() {
    sdk::RunLoadTimeHooks();
}

}  // namespace game
