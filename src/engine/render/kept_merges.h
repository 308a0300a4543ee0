#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_item.h"

namespace engine {

/// Merged geometry that stays on the device until one of its members changes, or moves against the reference: the
/// members of a brow all follow the head, and are drawn where one of its hairs is. A `DrawList` owns them for all the
/// cameras that it draws for, and brackets each drawing with `BeginDrawing` and `EndDrawing`, which gives back what
/// has not been drawn for a while.
class KeptMerges {
public:
    void BeginDrawing() { ++_draws; }
    /// Parts of meshes that stay as they are on the device, with one surface, merged anew only if they differ from
    /// what was merged of them before.
    void Draw(std::span<const DrawItem> items);
    void EndDrawing();

private:
    /// One of the renderers' parts merged, with what it was merged from.
    struct Member {
        /// The same but for rounding in the placement.
        bool IsLike(const Member& other) const;

        std::uint64_t shape = 0;
        const MeshPart* part = nullptr;
        /// Where it stands from the group's reference, the member of the lowest shape version.
        Matrix4 placement{1.0f};
        /// Its item's, which orders the group.
        float rank = 0.0f;
    };

    struct KeptMerge {
        /// The same for the same members in any order.
        std::uint64_t key = 0;
        /// In the order of drawing.
        std::vector<Member> members;
        /// Of `members`, by shape and part.
        std::vector<std::uint32_t> byIdentity;
        GeometryBuffer buffer;
        std::size_t indexCount = 0;
        std::size_t lastDraw = 0;
    };

    KeptMerge& Find(std::uint64_t key);
    /// Whether `_members` can be drawn as they were merged into `kept`.
    bool IsKept(const KeptMerge& kept);

    std::vector<KeptMerge> _kept;
    std::vector<Member> _members;
    std::vector<float> _keptRanks;
    Geometry _merged;
    /// Counts the drawings.
    std::size_t _draws = 0;
};

}  // namespace engine
