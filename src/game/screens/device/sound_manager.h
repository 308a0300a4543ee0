#pragma once

#include "engine/audio/audio_source.h"
#include "game/screens/device/taptic_manager.h"

namespace game {

class StatePersister;

/// Plays the clip, and the vibration, of each game event, each obeying its own saved switch. Reached through
/// `Sounds()`.
class SoundManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SoundManager>& type);

    void PlayButtonSound() { Play(_buttonSound, TapticImpact::Medium); }
    void PlaySuccessSound() { Play(_successSound, TapticImpact::None); }
    void PlayUpgradeSound() { Play(_upgradeSound, TapticImpact::Medium); }
    void PlayVictoryFeerverkSound() { Play(_victoryFeerverkSound, TapticImpact::Medium); }
    void PlayFlashSound() { Play(_flashSound, TapticImpact::Medium); }
    void PlayCoinSound() { Play(_coinSound, TapticImpact::Light); }
    void PlayNewToolSound() { Play(_newToolSound, TapticImpact::Medium); }
    void PlayCashSound() { Play(_cashSound, TapticImpact::None); }
    /// Fades the music out for the clip, and in again.
    void PlayAlienComingSound();

    void PlayMusic();
    void PauseMusic() { _audMusic->Pause(); }
    bool IsMusicPlaying() const { return _audMusic->IsPlaying(); }
    void MuteAudio();

private:
    using Clip = std::shared_ptr<engine::AudioClip>;

    void OnCreated() override;
    void Play(const Clip& clip, TapticImpact impact);

    engine::Ref<engine::AudioSource> _aud;
    engine::Ref<engine::AudioSource> _audMusic;
    Clip _buttonSound;
    Clip _successSound;
    Clip _upgradeSound;
    Clip _victoryFeerverkSound;
    Clip _flashSound;
    Clip _coinSound;
    Clip _newToolSound;
    Clip _cashSound;
    Clip _alienComingSound;
    engine::Ref<StatePersister> _sp;
};

}  // namespace game
