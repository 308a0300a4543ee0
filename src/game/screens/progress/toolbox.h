#pragma once

#include "foundation/singletons/singleton.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/state_persister.h"

namespace game {

/// Makes the saved progress and the sounds reachable from anywhere, and answers the erasure of the player's data. The
/// two register themselves when they are created, so their object comes first in the scene.
class Toolbox final : public foundation::Singleton<Toolbox> {
public:
    /// Wipes every saved value, and stops the game and its sound for the rest of the run.
    void OnPersonalDataDeletingDetect();

    engine::Ref<StatePersister> statePersister;
    engine::Ref<SoundManager> soundManager;

private:
    void OnCreated() override;
};

// Both throw `DeadHandleError` outside the life of the game scene.
StatePersister& Progress();
SoundManager& Sounds();

}  // namespace game
