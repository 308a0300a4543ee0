#include "engine/render/rendering.h"

#include <algorithm>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/overlay.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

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

void Rendering::DrawCameras(Quality quality) {
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture()) {
            DrawIntoTarget(*camera);
        }
    }

    Gpu& gpu = Gpu::Current();
    const bool isMultisampled = quality == Quality::Still || !gpu.IsSoftware();
    Picture().BeginScene(isMultisampled);
    gpu.Clear(kBlack);
    for (const Camera* camera : cameras) {
        if (!camera->TargetTexture()) {
            DrawView(*camera);
        }
    }
    _picture->EndScene();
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

void Rendering::WarmUp() {
    if (!Gpu::Exists()) {
        return;
    }
    // These are decoded here one by one, and given back at the end. Decoding them side by side on other threads
    // would be quicker, but leaves some 25 MB behind in those threads' heaps.
    std::vector<std::shared_ptr<Texture>> notUploaded;
    for (std::shared_ptr<Texture>& texture : Assets::AllLoaded<Texture>()) {
        const Texture& each = *texture;
        if (typeid(each) == typeid(Texture) && !each.IsUploaded()) {
            notUploaded.push_back(std::move(texture));
        }
    }

    // A software device makes code for each way of drawing when it is first asked for, and a triangle without area
    // asks. That is a way for each target, each blend, and each texture's size and filter.
    Gpu& gpu = Gpu::Current();
    Geometry speck;
    speck.vertices.resize(3);
    speck.indices = {0, 1, 2};
    const std::vector<std::shared_ptr<Material>> materials = Assets::AllLoaded<Material>();
    // Stills are drawn through a multisampled buffer, which is made here as large as the render textures need, and
    // brought out of it once: otherwise the first photo waits for both.
    PixelSize stillSize{1, 1};
    for (const std::shared_ptr<RenderTexture>& texture : Assets::AllLoaded<RenderTexture>()) {
        stillSize = {std::max(stillSize.width, texture->Width()), std::max(stillSize.height, texture->Height())};
    }
    RenderTexture still(stillSize);
    for (const bool isMultisampled : gpu.IsSoftware() ? std::vector{false, true} : std::vector{true}) {
        RenderTexture& target = isMultisampled ? still : Picture();
        target.BeginScene(isMultisampled);
        for (const std::shared_ptr<Material>& material : materials) {
            DrawState state = material->State();
            gpu.Draw({.material = material.get(), .state = state}, speck);
            // An opaque material blends while it fades.
            if (state.blend == Blend::Opaque) {
                state.blend = Blend::Alpha;
                gpu.Draw({.material = material.get(), .state = state}, speck);
            }
        }
        target.EndScene();
    }
    for (Material* material : {&LoadOnce(_copyMaterial, "materials/engine/screen_copy.json"),
                               &LoadOnce(_smoothingMaterial, "materials/engine/screen_smoothing.json")}) {
        ShowOnScreen(*material);
    }
    Overlay::Draw(speck, *Texture::White());
    std::ranges::for_each(notUploaded, &Texture::Unload);
}

RenderTexture& Rendering::Picture() {
    if (!_picture || _picture->Size() != Screen::Size()) {
        _picture = std::make_unique<RenderTexture>(Screen::Size());
    }
    return *_picture;
}

void Rendering::DrawView(const Camera& camera) {
    View view{.worldToView = camera.WorldToView(), .projection = camera.ProjectionMatrix()};
    if (fog && fog->IsActive() && camera.SeesFog()) {
        view.fogColor = fog->GetColor();
        view.fogDensity = fog->Density();
    }
    _list.Begin(view);
    renderers.ForEach([&](Renderer& renderer) {
        if (camera.CullingMask().Contains(renderer.Owner().GetLayer())) {
            _list.SetSorting(renderer.Sorting());
            renderer.Collect(_list);
        }
    });
    const bool clearsColor = camera.GetClearMode() == Camera::ClearMode::Color;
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
