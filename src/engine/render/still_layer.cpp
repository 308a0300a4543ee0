#include "engine/render/still_layer.h"

#include <algorithm>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.h"

namespace engine {
namespace {

auto Identity(const StillLayer::Part& part) {
    return std::pair(part.renderer, part.part);
}

}  // namespace

bool StillLayer::WasCandidate(const Part& part) const {
    const auto [first, end] = std::ranges::equal_range(_lastCandidates, Identity(part), {}, Identity);
    return std::find(first, end, part) != end;
}

void StillLayer::BeginDrawing(const Setting& setting) {
    _isHeld = false;
    if (!_framebuffer || _size != setting.targetSize) {
        _size = setting.targetSize;
        _framebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        // As the picture that it is copied into has them.
        _color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, 0);
        _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, 0);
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

void StillLayer::Remember(const Setting& setting, std::span<const Part> parts, std::vector<Part>& candidates) {
    _last = setting;
    _lastParts.assign(parts.begin(), parts.end());
    std::ranges::sort(candidates, {}, Identity);
    std::swap(_lastCandidates, candidates);
}

}  // namespace engine
