#include "game/screens/progress/toolbox.h"

#include "engine/platform/preferences.h"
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
