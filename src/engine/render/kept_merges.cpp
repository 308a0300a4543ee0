#include "engine/render/kept_merges.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Merged geometry that no camera drew in this many lists is given back.
constexpr std::size_t kKeptDraws = 16;
/// Far below what any picture shows, and well above the rounding of a placement worked out anew as its group moves.
constexpr float kUnseenShift = 1e-5f;
/// Members of a kept merge that are nearer to one another than this keep the order they were merged in.
constexpr float kTiedRanks = 1e-3f;

}  // namespace

void KeptMerges::EndDrawing() {
    std::erase_if(_kept, [&](const KeptMerge& kept) { return kept.lastDraw + kKeptDraws < _draws; });
}

bool KeptMerges::Member::IsLike(const Member& other) const {
    if (shape != other.shape || part != other.part) {
        return false;
    }
    for (int column = 0; column < 4; ++column) {
        if (glm::any(glm::greaterThan(glm::abs(placement[column] - other.placement[column]), Vector4(kUnseenShift)))) {
            return false;
        }
    }
    return true;
}

void KeptMerges::Draw(std::span<const DrawItem> items) {
    const DrawItem& reference = *std::ranges::min_element(
        items, {}, [](const DrawItem& item) { return std::pair(item.renderer->ShapeVersion(), item.part); });
    // Unless it is scaled flat, and so has no way back.
    Matrix4 origin = reference.renderer->GetTransform().LocalToWorld();
    origin = std::abs(glm::determinant(glm::mat3(origin))) > 1e-12f ? origin : Matrix4(1.0f);
    const Matrix4 fromWorld = glm::inverse(origin);
    _members.clear();
    std::uint64_t key = items.size();
    for (const DrawItem& item : items) {
        const Member& member =
            _members.emplace_back(Member{.shape = item.renderer->ShapeVersion(),
                                         .part = item.part,
                                         .placement = fromWorld * item.renderer->GetTransform().LocalToWorld(),
                                         .rank = item.rank});
        key += std::hash<std::uint64_t>()(member.shape * 0x9E3779B97F4A7C15u ^
                                          reinterpret_cast<std::uintptr_t>(member.part));
    }
    KeptMerge& kept = Find(key);
    kept.lastDraw = _draws;
    if (!IsKept(kept)) {
        kept.key = key;
        kept.members = _members;
        kept.byIdentity.resize(_members.size());
        std::iota(kept.byIdentity.begin(), kept.byIdentity.end(), 0u);
        std::ranges::sort(kept.byIdentity, {},
                          [&](std::uint32_t i) { return std::pair(kept.members[i].shape, kept.members[i].part); });
        _merged.Clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].renderer->AppendPlaced(*items[i].part, _members[i].placement, _merged);
        }
        kept.buffer.Upload(_merged, /*isPassing=*/false);
        kept.indexCount = _merged.indices.size();
    }
    Gpu::Current().Draw(items.front().surface, kept.buffer, kept.indexCount, origin);
}

bool KeptMerges::IsKept(const KeptMerge& kept) {
    if (!kept.buffer.IsUploaded() || kept.members.size() != _members.size()) {
        return false;
    }
    const auto identity = [&](std::uint32_t i) { return std::pair(kept.members[i].shape, kept.members[i].part); };
    _keptRanks.resize(_members.size());
    for (const Member& member : _members) {
        const auto found =
            std::ranges::lower_bound(kept.byIdentity, std::pair(member.shape, member.part), {}, identity);
        if (found == kept.byIdentity.end() || identity(*found) != std::pair(member.shape, member.part) ||
            !kept.members[*found].IsLike(member)) {
            return false;
        }
        _keptRanks[*found] = member.rank;
    }
    // Members whose distances differ by less than a millimetre keep the order that they were merged in. Which of
    // them comes first cannot be seen, and sorting them anew as a head sways would merge them again in most frames.
    return std::ranges::adjacent_find(
               _keptRanks, [](float before, float after) { return after + kTiedRanks < before; }) == _keptRanks.end();
}

KeptMerges::KeptMerge& KeptMerges::Find(std::uint64_t key) {
    const auto same =
        std::ranges::find_if(_kept, [&](const KeptMerge& kept) { return kept.lastDraw != _draws && kept.key == key; });
    return same != _kept.end() ? *same : _kept.emplace_back();
}

}  // namespace engine
