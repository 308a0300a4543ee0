/*
 * Adds the classes behind start-up, saved progress and device access to the engine's type
 * registry, in two calls. The types are template arguments, so their headers have to be included
 * here.
 */
#include "game/screens/progress/progress_types.h"

#include "engine/reflect/type_registry.h"
#include "game/gameplay/flow/next_scene_loader.h"
#include "game/screens/device/idfa.h"
#include "game/screens/device/studio_facades.h"
#include "game/screens/progress/bf_notifications.h"
#include "game/screens/progress/bf_time_manager.h"
#include "game/screens/progress/secure_store_settings.h"
#include "game/screens/progress/toolbox.h"

namespace game {

void RegisterProgressTypes() {
    engine::TypeRegistry::Add<NextSceneLoader, Toolbox, StatePersister, SoundManager, SecureStoreSettings>();
    engine::TypeRegistry::Add<BFTimeManager, BFNotifications, BFDeviceInfo, IDFA>();
}

}  // namespace game
