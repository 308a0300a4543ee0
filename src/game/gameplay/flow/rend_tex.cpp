/*
 * Renders the photos with a camera of its own, on request: a call returns at once, while a routine
 * raises `OnTakePhoto`, waits 0.2 seconds and renders one frame into the chosen texture.
 */
#include "game/gameplay/flow/rend_tex.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "game/screens/device/my_debug.h"

namespace game {

void RendTex::Describe(engine::TypeBuilder<RendTex>& type) {
    type.Field("screenshotCamera", &RendTex::screenshotCamera).Required();
    type.Field("photoTexture", &RendTex::photoTexture).Required();
    type.Field("photoTextureAfter", &RendTex::photoTextureAfter).Required();
}

void RendTex::OnCreated() {
    Instance = this;
}

void RendTex::MakeACameraShot(bool isBeforePhoto) {
    Start(PhotoDelyaC(isBeforePhoto));
}

engine::Routine RendTex::PhotoDelyaC(bool isBeforePhoto) {
    OnTakePhoto.Raise();
    co_await engine::WaitSeconds(0.2);

    screenshotCamera->SetTargetTexture(isBeforePhoto ? photoTexture : photoTextureAfter);
    MyDebug::Log("[Ren] Photo");
    screenshotCamera->Render();
    // Lets go of the texture, so that a later render by this camera can't draw over the photo.
    screenshotCamera->SetTargetTexture(nullptr);
}

}  // namespace game
