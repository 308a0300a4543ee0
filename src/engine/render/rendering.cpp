#include "engine/render/rendering.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/level_of_detail.h"
#include "engine/render/masked_texture.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How long a mesh stays on the device after the last camera that saw it: longer than any stage keeps a camera away
/// from what it will come back to, such as her dress in the room view while her face is worked on.
constexpr double kSecondsUnseenOnDevice = 60.0;
/// How long a picture decoded ahead waits for the device: far longer than an interface takes to show what it built.
constexpr double kSecondsPrefetchedUnused = 60.0;

Material& LoadOnce(std::shared_ptr<Material>& material, const char* path) {
    if (!material) {
        material = Assets::Load<Material>(path);
    }
    return *material;
}

}  // namespace

Rendering::Rendering() = default;
Rendering::~Rendering() = default;

const Material& Rendering::SpriteMaterial() {
    return LoadOnce(_spriteMaterial, "materials/engine/sprite.json");
}

void Rendering::AdvanceParticles() {
    particleSystems.ForEach([](ParticleSystem& system) { system.Advance(); });
}

void Rendering::DrawCameras(Quality quality, bool isScreenHidden) {
    MaskedTexture::HandOverChanges();
    Texture::HandOverAhead();
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture()) {
            DrawIntoTarget(*camera);
        }
    }

    Gpu& gpu = Gpu::Current();
    if (isScreenHidden) {
        _pictureCamera = nullptr;
        gpu.TargetScreen();
        gpu.Clear(kBlack);
        return;
    }
    if (!_picture || _picture->Size() != Screen::Size()) {
        _picture = std::make_unique<RenderTexture>(Screen::Size());
        _pictureCamera = nullptr;
    }
    const bool isMultisampled = quality == Quality::Still || !gpu.IsSoftware();
    // A single camera that clears the whole picture may find it as its last frame left it, and then draw only what
    // changed since.
    const Camera* single = nullptr;
    int screenCameras = 0;
    for (const Camera* camera : cameras) {
        if (!camera->TargetTexture()) {
            single = camera;
            ++screenCameras;
        }
    }
    const bool keepsPicture =
        !isMultisampled && screenCameras == 1 && single->GetClearMode() == Camera::ClearMode::Color;
    const bool isAsLeft = keepsPicture && single == _pictureCamera;
    _picture->BeginScene(isMultisampled);
    if (!keepsPicture) {
        gpu.Clear(kBlack);
    }
    for (const Camera* camera : cameras) {
        if (!camera->TargetTexture()) {
            // A multisampled picture has no depth that the layer could give.
            const bool takesLayer = !isMultisampled && camera->GetClearMode() == Camera::ClearMode::Color;
            DrawView(*camera, takesLayer ? &StillLayerOf(*camera) : nullptr, isAsLeft);
        }
    }
    std::erase_if(_stillLayers, [](CameraLayer& each) { return !std::exchange(each.isDrawn, false); });
    _picture->EndScene();
    _pictureCamera = keepsPicture ? single : nullptr;
    ShowOnScreen(isMultisampled ? LoadOnce(_copyMaterial, "materials/engine/screen_copy.json")
                                : LoadOnce(_smoothingMaterial, "materials/engine/screen_smoothing.json"));
}

void Rendering::DrawInterfaceParticles() {
    particleSystems.ForEach([](ParticleSystem& system) { system.DrawOverInterface(); });
}

void Rendering::DrawIntoTarget(const Camera& camera) {
    if (Gpu::Exists()) {
        const Gpu::OffscreenPass pass;
        camera.TargetTexture()->BeginScene(/*isMultisampled=*/true);
        DrawView(camera);
        camera.TargetTexture()->EndScene();
    }
}

StillLayer& Rendering::StillLayerOf(const Camera& camera) {
    auto found = std::ranges::find(_stillLayers, &camera, &CameraLayer::camera);
    if (found == _stillLayers.end()) {
        found = _stillLayers.insert(found, {.camera = &camera});
    }
    found->isDrawn = true;
    return found->layer;
}

void Rendering::DrawView(const Camera& camera, StillLayer* layer, bool isTargetAsLeft) {
    // Here rather than once a frame, since a run that draws only photos draws no frames.
    Mesh::LetGoOfDeviceCopiesUnseenFor(kSecondsUnseenOnDevice);
    Texture::LetGoOfPrefetchesUnusedFor(kSecondsPrefetchedUnused);
    View view{.worldToView = camera.WorldToView(), .projection = camera.ProjectionMatrix()};
    if (fog && fog->IsActive() && camera.SeesFog()) {
        view.fogColor = fog->GetColor();
        view.fogDensity = fog->Density();
    }
    _list.Begin(view);
    levelsOfDetail.ForEach([&](LevelOfDetail& level) { level.Choose(camera, view); });
    renderers.ForEach([&](Renderer& renderer) {
        if (camera.CullingMask().Contains(renderer.Owner().GetLayer())) {
            _list.SetSorting(renderer.Sorting());
            renderer.Collect(_list);
        }
    });
    const bool clearsColor = camera.GetClearMode() == Camera::ClearMode::Color;
    if (layer != nullptr && clearsColor) {
        _list.DrawOver(*layer, camera.BackgroundColor(), isTargetAsLeft);
        return;
    }
    Gpu::Current().Clear(clearsColor ? std::optional(camera.BackgroundColor()) : std::nullopt);
    _list.Draw();
}

void Rendering::ShowOnScreen(Material& material) {
    const Vector2 size(_picture->Width(), _picture->Height());
    material.SetVector("_TexelSize", Vector4(1.0f / size, 0.0f, 0.0f));
    _screenQuad.Clear();
    _screenQuad.AddQuad(MakeQuad({{}, size}, kWholeTexture, kWhite));
    Overlay::Draw(_screenQuad, material, _picture.get());
}

}  // namespace engine
