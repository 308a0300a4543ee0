/*
 * Plays one-shot clips on one audio source and music on another, so that music can be faded or
 * paused without cutting a clip. The saved switches are read at each call, which means a change
 * takes effect from the next sound on.
 */
#include "game/screens/device/sound_manager.h"

#include "engine/tween/tween.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/progress/toolbox.h"

namespace game {
namespace {

// The tween reads and writes the volume through a reference, so the source must outlive the fade.
engine::Tween FadeVolume(engine::AudioSource& source, float volume, float seconds) {
    const auto get = [&source] { return source.Volume(); };
    const auto set = [&source](float now) { source.SetVolume(now); };
    return engine::tween::To(source, get, set, volume, seconds).Ease(engine::Ease::Linear);
}

}  // namespace

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Field("_aud", &SoundManager::_aud).Required();
    type.Field("_audMusic", &SoundManager::_audMusic).Required();
    type.Field("_buttonSound", &SoundManager::_buttonSound).Required();
    type.Field("_successSound", &SoundManager::_successSound).Required();
    type.Field("_upgradeSound", &SoundManager::_upgradeSound).Required();
    type.Field("_victoryFeerverkSound", &SoundManager::_victoryFeerverkSound).Required();
    type.Field("_flashSound", &SoundManager::_flashSound).Required();
    type.Field("_coinSound", &SoundManager::_coinSound).Required();
    type.Field("_newToolSound", &SoundManager::_newToolSound).Required();
    type.Field("_cashSound", &SoundManager::_cashSound).Required();
    type.Field("_alienComingSound", &SoundManager::_alienComingSound).Required();
}

void SoundManager::OnCreated() {
    Toolbox::Instance()->soundManager = this;
    // Read once and used by each later play, so the Toolbox must have its persister before this
    // runs.
    _sp = Toolbox::Instance()->statePersister;
    _audMusic->SetVolume(1.0f);
}

void SoundManager::Play(const Clip& clip, TapticImpact impact) {
    if (_sp->SoundEnabled()) {
        _aud->PlayOneShot(clip);
    }
    // Outside the sound check: with sounds off the player still feels the impact, which
    // TapticManager holds to its own switch.
    TapticManager::Impact(impact);
}

void SoundManager::PlayAlienComingSound() {
    if (!_sp->SoundEnabled()) {
        return;
    }
    // Half a second of fading out, then the clip, then 2.5 seconds of wait and one of fading in:
    // the music is back at full volume about 4 seconds after the call.
    FadeVolume(*_audMusic, 0.0f, 0.5f).OnComplete([self = engine::Ref<SoundManager>(this)] {
        self->_aud->PlayOneShot(self->_alienComingSound);
        FadeVolume(*self->_audMusic, 1.0f, 1.0f).Delay(2.5f);
    });
}

void SoundManager::PlayMusic() {
    MyDebug::Log("[Sound] Play music");
    if (_sp->MusicEnabled()) {
        _audMusic->Play();
    }
}

void SoundManager::MuteAudio() {
    _aud->Pause();
    _audMusic->Pause();
}

}  // namespace game
