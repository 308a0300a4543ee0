// Where a renderer's triangles are seen, and which levels of a texture each may sample there.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/render/pixel_patches.h"
#include "engine/scene/transform.h"

namespace engine {

// Goes through the boxes and the sights side by side, which works because both hold one entry for
// each whole triple of indices, in the same order. Patches added before a triangle makes the
// answer false stay in `into`.
bool MeshRenderer::AddSampling(const MeshPart& part, std::span<const Rect> levels, Vector2 texels,
                               const Matrix4& worldToClip, PixelPatches& into) const {
    // The sights know only the object's own transform, not the joints, so a skinned mesh cannot be
    // answered for. Without levels, `levels.size() - 1` below would wrap round.
    if (!_joints.empty() || levels.empty()) {
        return false;
    }
    const std::span<const Rect> boxes = TextureBoxes(part);
    const std::span<const TriangleSight> sights = Sights(part, texels, worldToClip, into.Size());
    for (std::size_t triangle = 0; triangle < boxes.size(); ++triangle) {
        const Rect& box = boxes[triangle];
        const TriangleSight& sight = sights[triangle];
        // A sight may name a coarser level than the texture has, even the largest number there is.
        // With three levels and a coarsest of 5, levels 0, 1 and 2 are looked at.
        const std::size_t coarsest = std::min(sight.coarsest, levels.size() - 1);
        for (std::size_t level = 0; level <= coarsest; ++level) {
            const Rect& changed = levels[level];
            if (changed.IsEmpty() || box.max.x < changed.min.x || box.min.x > changed.max.x ||
                box.max.y < changed.min.y || box.min.y > changed.max.y) {
                continue;
            }
            if (sight.isBehind) {
                return false;
            }
            into.Add(sight.pixels);
            // The pixels are the same whichever level matched, so one match is enough.
            break;
        }
    }
    return true;
}

// The result is a view of `_sights`, so a call for another part, or with anything else changed,
// overwrites what an earlier call returned.
std::span<const MeshRenderer::TriangleSight> MeshRenderer::Sights(const MeshPart& part, Vector2 texels,
                                                                  const Matrix4& worldToClip, Vector2 size) const {
    const Matrix4 toClip = worldToClip * GetTransform().LocalToWorld();
    // `toClip` takes in the movement of both the eye and the object, and the shape version that of
    // the vertices. They are compared exactly, so the slightest movement works the sights out
    // anew.
    const auto with = std::tuple(_shapeVersion, toClip, size, texels);
    if (_sightsOf == &part && _sightsWith == with) {
        return _sights;
    }
    _sightsOf = &part;
    _sightsWith = with;
    _sights.clear();
    const MeshIndices indices = _mesh->Indices();
    const auto vertices = Vertices();
    // Packed and full vertices are brought to one form here, so that the loop below need not know
    // which it got.
    const auto vertexAt = [&](std::size_t index) {
        return std::visit(
            [&](const auto& all) { return std::pair<Vector3, Vector2>(all[index].position, all[index].uv); }, vertices);
    };
    for (std::size_t first = part.firstIndex; first + 3 <= part.firstIndex + part.indexCount; first += 3) {
        TriangleSight& sight = _sights.emplace_back();
        std::array<Vector2, 3> pixels{};
        std::array<Vector2, 3> uvs{};
        float nearest = std::numeric_limits<float>::max();
        float farthest = 0.0f;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const auto [position, uv] = vertexAt(indices[first + corner]);
            const Vector4 clip = toClip * Vector4(position, 1.0f);
            // Written as a negation so that a depth that is not a number counts as behind too. One
            // such corner is enough to rule out the triangle.
            sight.isBehind = sight.isBehind || !(clip.w > 1e-6f);
            // The division gives -1 to 1 across the target, which becomes 0 to 1 and then pixels:
            // 0.5 in a target 800 wide becomes 0.75, and so pixel 600.
            pixels.at(corner) = (Vector2(clip) / clip.w * 0.5f + 0.5f) * size;
            uvs.at(corner) = uv * texels;
            nearest = std::min(nearest, clip.w);
            farthest = std::max(farthest, clip.w);
        }
        if (sight.isBehind) {
            continue;
        }
        // Wider all round, for the rounding of the device, and for the device and the processor each morphing in its
        // own way.
        sight.pixels = {
            glm::clamp(glm::floor(glm::min(pixels[0], glm::min(pixels[1], pixels[2]))) - 2.0f, Vector2(0.0f), size),
            glm::clamp(glm::ceil(glm::max(pixels[0], glm::max(pixels[1], pixels[2]))) + 2.0f, Vector2(0.0f), size)};
        // The texels that a step of a pixel crosses, as the flat triangle has it; across it, the perspective changes
        // that by up to the square of the ratio of its depths.
        const Vector2 across = pixels[1] - pixels[0];
        const Vector2 up = pixels[2] - pixels[0];
        // Twice the area in pixels, negative for one winding. The sign falls away below, where
        // only lengths count.
        const float area = across.x * up.y - across.y * up.x;
        constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
        // A triangle seen edge on has no usable area to divide by, so it is taken to sample all
        // levels.
        if (!(std::abs(area) > 1e-6f)) {
            sight.coarsest = kAll;
            continue;
        }
        const Vector2 alongAcross = uvs[1] - uvs[0];
        const Vector2 alongUp = uvs[2] - uvs[0];
        // Solves for the texels crossed by one pixel to the right and one up. With edges of (10,
        // 0) and (0, 10) pixels that span (40, 0) and (0, 20) texels, the area is 100, `perX` is
        // (4, 0) and `perY` is (0, 2).
        const Vector2 perX = (alongAcross * up.y - alongUp * across.y) / area;
        const Vector2 perY = (alongUp * across.x - alongAcross * up.x) / area;
        const float depths = farthest / nearest;
        // Four texels a pixel at even depth give level 2 and one more, so 3. If the far corner is
        // twice as deep as the near one, that becomes 16 texels, and level 5.
        const float texelsAPixel = std::max(glm::length(perX), glm::length(perY)) * depths * depths;
        // The level that the device picks, rounded up, and one more for its own ways of working it out.
        sight.coarsest = texelsAPixel <= 1.0f ? 1
                         : std::isfinite(texelsAPixel)
                             ? static_cast<std::size_t>(std::ceil(std::log2(texelsAPixel))) + 1
                             : kAll;
    }
    return _sights;
}

std::span<const Rect> MeshRenderer::TextureBoxes(const MeshPart& part) const {
    if (_boxedMesh != _mesh.get()) {
        _boxedMesh = _mesh.get();
        // An empty list stands for a part whose boxes are not worked out yet.
        _textureBoxes.assign(_mesh->Parts().size(), {});
    }
    // The part is told by its address, so it must be an element of this mesh's own `Parts()` and
    // not a copy.
    std::vector<Rect>& boxes = _textureBoxes.at(static_cast<std::size_t>(&part - _mesh->Parts().data()));
    if (boxes.empty() && part.indexCount > 0) {
        const MeshIndices indices = _mesh->Indices();
        // These are the vertices at rest, so a change of a morph weight does not call for new
        // boxes.
        const std::span<const PackedVertex> vertices = _mesh->Vertices();
        boxes.reserve(part.indexCount / 3);
        for (std::size_t first = part.firstIndex; first + 3 <= part.firstIndex + part.indexCount; first += 3) {
            const Vector2 a = vertices[indices[first]].uv;
            const Vector2 b = vertices[indices[first + 1]].uv;
            const Vector2 c = vertices[indices[first + 2]].uv;
            boxes.push_back({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
        }
    }
    return boxes;
}

}  // namespace engine
