#include "engine/render/still_layer.h"

#include <algorithm>
#include <tuple>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/render/external_texture.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/masked_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pixel_patches.h"
#include "engine/render/quad.h"

namespace engine {
namespace {

auto Identity(const StillLayer::Part& part) {
    return std::pair(part.renderer, part.part);
}

}  // namespace

bool StillLayer::WasCandidate(const Part& part, bool isMaskAside) const {
    const auto [first, end] = std::ranges::equal_range(_lastCandidates, Identity(part), {}, Identity);
    return std::any_of(first, end,
                       [&](const Part& other) { return isMaskAside ? IsAlike(part, other) : part == other; });
}

bool StillLayer::FindPainted(const Setting& setting, std::span<const Part> parts, std::vector<std::size_t>& changed,
                             PixelPatches& area) const {
    changed.clear();
    area.Begin(setting.targetSize);
    if (!_isHeld || _held != setting || !std::ranges::equal(_heldParts, parts, IsAlike)) {
        return false;
    }
    const Matrix4 toClip = setting.view.projection * setting.view.worldToView;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Part& held = _heldParts[index];
        const Part& part = parts[index];
        if (held.maskShown == part.maskShown) {
            continue;
        }
        changed.push_back(index);
        const std::optional<std::vector<Rect>> sampled = part.mask->ChangedBetween(held.maskShown, part.maskShown);
        if (!sampled) {
            return false;
        }
        const Vector2 texels(part.mask->Width(), part.mask->Height());
        if (!part.renderer->AddSampling(*part.part, *sampled, texels, toClip, area)) {
            return false;
        }
    }
    return true;
}

void StillLayer::BeginDrawing(const Setting& setting) {
    _isHeld = false;
    if (!_framebuffer || _size != setting.targetSize) {
        _size = setting.targetSize;
        _framebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        // The colour as the picture that it is copied into has it, and the depth as the floats that drawing gave, for
        // the picture to round as it rounds what is drawn into it. A depth of 24 bits read as a float and written
        // again does not always come back the same, and what is drawn over the copy would then meet the still parts
        // where it would not meet them drawn.
        _color = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size);
        _depth = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, _size);
        _colorTexture = std::make_shared<ExternalTexture>(_size, _color.Name());
        // A layer's own, as each reads its own depth.
        if (!_copyMaterial) {
            _copyMaterial = std::make_shared<Material>(*Assets::Load<Material>("materials/engine/layer_copy.json"));
        }
        _copyMaterial->SetTexture("_DepthTex", std::make_shared<ExternalTexture>(_size, _depth.Name()));
        const Vector2 size(_size.width, _size.height);
        _copyMaterial->SetVector("_TexelSize", Vector4(1.0f / size, 0.0f, 0.0f));
        Geometry quad;
        quad.AddQuad(MakeQuad({{}, size}, kWholeTexture, kWhite));
        _quad.Upload(quad, /*isPassing=*/false);
    }
    Gpu& gpu = Gpu::Current();
    gpu.SetTarget(_framebuffer.Name(), _size);
    gpu.SetView(setting.view);
    gpu.Clear(setting.background);
    _held = setting;
}

void StillLayer::EndDrawing(std::span<const Part> parts) {
    _heldParts.assign(parts.begin(), parts.end());
    _isHeld = true;
}

void StillLayer::CopyIntoTarget(const std::optional<Rect>& area, const View& view) {
    Gpu& gpu = Gpu::Current();
    // A draw call, where copying the buffers would keep this thread busy with every pixel.
    gpu.SetView(
        {.projection = glm::ortho(0.0f, static_cast<float>(_size.width), 0.0f, static_cast<float>(_size.height))});
    gpu.LimitTo(area);
    const DrawState replaces{.testsDepth = false, .writesDepth = true, .isTwoSided = true};
    gpu.Draw({_copyMaterial.get(), _colorTexture.get(), replaces}, _quad, 6, Matrix4(1.0f));
    gpu.SetView(view);
}

void StillLayer::Remember(const Setting& setting, std::span<const Part> parts, std::vector<Part>& candidates) {
    _last = setting;
    _lastParts.assign(parts.begin(), parts.end());
    std::ranges::sort(candidates, {}, Identity);
    std::swap(_lastCandidates, candidates);
}

std::optional<Rect> StillLayer::ChangedSince(std::span<const Part> fixed, const std::optional<Rect>& moving) const {
    if (!_lastMoving || !moving || !std::ranges::equal(fixed, _lastFixed)) {
        return std::nullopt;
    }
    if (_lastMoving->IsEmpty() || moving->IsEmpty()) {
        const Rect& either = _lastMoving->IsEmpty() ? *moving : *_lastMoving;
        return either.IsEmpty() ? Rect{} : either;
    }
    return Rect{glm::min(_lastMoving->min, moving->min), glm::max(_lastMoving->max, moving->max)};
}

void StillLayer::RememberOver(std::span<const Part> fixed, const std::optional<Rect>& moving) {
    _lastFixed.assign(fixed.begin(), fixed.end());
    _lastMoving = moving;
}

}  // namespace engine
