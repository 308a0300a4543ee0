#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/core/stable_list.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Fog;
class LevelOfDetail;
class ParticleSystem;
class Renderer;
class RenderTexture;

/// Knows the active cameras and renderers, and draws the ones through the others.
class Rendering final : public Service<Rendering> {
public:
    /// A live frame has to be quick; a still may take its time.
    enum class Quality { Live, Still };

    Rendering();
    ~Rendering();

    const Material& SpriteMaterial();

    void AdvanceParticles();
    /// Draws every active camera, and leaves the screen as the target. Needs a context. While the interface hides the
    /// screen, only the cameras that draw into textures are drawn, since their pictures may be shown on it.
    void DrawCameras(Quality quality, bool isScreenHidden);
    void DrawInterfaceParticles();
    void DrawIntoTarget(const Camera& camera);

    // Components enter and leave these themselves.
    /// In the order of their depth.
    std::vector<Camera*> cameras;
    StableList<Renderer> renderers;
    StableList<ParticleSystem> particleSystems;
    StableList<LevelOfDetail> levelsOfDetail;
    Ref<Fog> fog;
    /// Gives each particle system the start of its own random numbers.
    std::mt19937 particleSeeds;

private:
    /// Takes what stands still from `layer`, if one is given, and the camera clears the colour.
    void DrawView(const Camera& camera, StillLayer* layer = nullptr, bool isTargetAsLeft = false);
    StillLayer& StillLayerOf(const Camera& camera);
    void ShowOnScreen(Material& material);

    DrawList _list;
    struct CameraLayer {
        const Camera* camera = nullptr;
        StillLayer layer;
        bool isDrawn = false;
    };
    /// Of the cameras that draw into the picture and clear it. One that is no longer drawn loses its own.
    std::vector<CameraLayer> _stillLayers;
    /// The camera whose last frame the picture holds, as it was drawn alone.
    const Camera* _pictureCamera = nullptr;
    /// What the screen's cameras draw into.
    std::unique_ptr<RenderTexture> _picture;
    Geometry _screenQuad;
    std::shared_ptr<Material> _spriteMaterial;
    std::shared_ptr<Material> _copyMaterial;
    std::shared_ptr<Material> _smoothingMaterial;
};

}  // namespace engine
