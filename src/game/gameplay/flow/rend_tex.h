#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

/// Takes the client's before and after photos, which the win screen shows. One in the game scene.
class RendTex final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RendTex>& type);

    static inline engine::Ref<RendTex> Instance;
    /// Raised a moment before each photo, so that the client can pose.
    static inline engine::Event<> OnTakePhoto;

    /// Starts `PhotoDelyaC` on this component.
    void MakeACameraShot(bool isBeforePhoto);
    engine::Routine PhotoDelyaC(bool isBeforePhoto);

private:
    void OnCreated() override;

    engine::Ref<engine::Camera> screenshotCamera;
    std::shared_ptr<engine::RenderTexture> photoTexture;
    std::shared_ptr<engine::RenderTexture> photoTextureAfter;
};

/// Marks the photo flash's object. The win screen does the flashing.
class FlashController final : public engine::Component {};

}  // namespace game
