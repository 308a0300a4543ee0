/*
 * Plays, stops and adjusts the particle systems and clip players of a hierarchy together. Each
 * call searches the hierarchy afresh, skipping children that are switched off along with all below
 * them; the starting object itself is not tested.
 */
#include "foundation/extensions/scene_object_animation_extension.h"

#include "engine/animation/clip_player.h"
#include "engine/render/particles/particle_system.h"
#include "foundation/extensions/scene_object_extension.h"

namespace foundation::SceneObjectAnimationExtension {
namespace {

using engine::ClipPlayer;
using engine::ParticleSystem;
using engine::SceneObject;
using SceneObjectExtension::FindActiveComponentsInChildren;

// Players without a clip are left out, so starting and rewinding never reach them.
std::vector<ClipPlayer*> PlayersWithAClip(const SceneObject& go) {
    std::vector<ClipPlayer*> players = FindActiveComponentsInChildren<ClipPlayer>(go);
    std::erase_if(players, [](const ClipPlayer* player) { return !player->HasClip(); });
    return players;
}

}  // namespace

void PlayFX(SceneObject& go) {
    for (ParticleSystem* system : FindActiveComponentsInChildren<ParticleSystem>(go)) {
        system->Play();
    }
    for (ClipPlayer* player : PlayersWithAClip(go)) {
        // A player that is already running is left alone, so a repeated call does not start it
        // again.
        if (!player->IsPlaying()) {
            player->Play();
        }
    }
}

void StopFX(SceneObject& go, bool cleanup) {
    for (ParticleSystem* system : FindActiveComponentsInChildren<ParticleSystem>(go)) {
        system->Stop();
        // Without cleanup, only Stop is called and Clear is left out.
        if (cleanup) {
            system->Clear();
        }
    }
    std::ranges::for_each(FindActiveComponentsInChildren<ClipPlayer>(go), &ClipPlayer::Stop);
}

void ResetFX(SceneObject& go) {
    // Stopping comes first because PlayFX passes over players that are still playing.
    StopFX(go, true);
    PlayFX(go);
}

void ResetAnimationToStart(SceneObject& go) {
    std::ranges::for_each(PlayersWithAClip(go), &ClipPlayer::ShowFirstFrame);
}

void SpeedFX(SceneObject& go, float speed) {
    for (ParticleSystem* system : FindActiveComponentsInChildren<ParticleSystem>(go)) {
        system->SetSimulationSpeed(speed);
    }
    // Unlike PlayFX, this sets the speed of players without a clip too.
    for (ClipPlayer* player : FindActiveComponentsInChildren<ClipPlayer>(go)) {
        player->SetSpeed(speed);
    }
}

}  // namespace foundation::SceneObjectAnimationExtension
