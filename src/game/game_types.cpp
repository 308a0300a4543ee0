/*
 * Passes start-up down the layers: type registration runs the SDK's first, then progress, gameplay
 * and screens, while load-time hooks go to the SDK alone.
 */
#include "game/game_types.h"

#include "game/gameplay/gameplay_types.h"
#include "game/screens/progress/progress_types.h"
#include "game/screens/ui/screen_types.h"
#include "sdk/sdk_types.h"

namespace game {

void RegisterGameTypes() {
    sdk::RegisterSdkTypes();
    RegisterProgressTypes();
    RegisterGameplayTypes();
    RegisterScreenTypes();
}

void RunLoadTimeHooks() {
    sdk::RunLoadTimeHooks();
}

}  // namespace game
