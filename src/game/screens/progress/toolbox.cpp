#include "game/screens/progress/toolbox.h"

#include "engine/platform/preferences.h"
#include "game/screens/progress/bf_time_manager.h"
#include "sdk/web/privacy/qk_privacy_manager.h"

namespace game {
namespace {

Toolbox& LiveToolbox() {
    return *engine::Ref<Toolbox>(Toolbox::Instance());
}

}  // namespace

void Toolbox::OnCreated() {
    Owner().KeepAcrossScenes();
    sdk::QKPrivacyManager::OnPersonalDataDeletingDetect.Subscribe(this, &Toolbox::OnPersonalDataDeletingDetect);
}

void Toolbox::OnPersonalDataDeletingDetect() {
    // The encrypted entries live in the same store as the plain ones.
    SecurePlayerPrefs::DeleteAll();
    engine::Preferences::Flush();
    // The game is stopped, but the clock's bookkeeping goes on at every trip to the background.
    if (BFTimeManager* const clock = BFTimeManager::Instance()) {
        clock->StopSaving();
    }
    engine::Time::SetScale(0.0f);
    if (soundManager) {
        soundManager->MuteAudio();
    }
}

StatePersister& Progress() {
    return *LiveToolbox().statePersister;
}

SoundManager& Sounds() {
    return *LiveToolbox().soundManager;
}

}  // namespace game
