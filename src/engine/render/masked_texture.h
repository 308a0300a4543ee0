#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture with mip maps whose colour is given, and whose alpha is a mask that stamps paint, on the processor and in
/// every level alike, so that a shader reads the picture and the mask over it in one go. Stamps are laid into the mask
/// when it is next drawn or read, and the device is then handed only the rectangles that changed: a frame costs it one
/// patch a level however many stamps it took, and a run that draws nothing pays for none. Whoever paints owns it;
/// materials share it to show it.
class MaskedTexture final : public Texture, public std::enable_shared_from_this<MaskedTexture> {
public:
    /// Pixel bounds from `min` up to but not including `max`.
    struct Span {
        glm::ivec2 min{0};
        glm::ivec2 max{0};
        bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    };
    /// A colour level, kept as the rectangle of it that differs from the colour at its corner, which fills the rest.
    struct Colour {
        Pixel outside{};
        Span inside;
        Bitmap picture;
        Pixel At(int x, int y) const;
    };

    /// The colour of `levels` as the texture keeps it, alpha aside; on any thread, such as the one that made them.
    static std::vector<Colour> KeptColour(std::vector<Bitmap> levels);
    /// The same of a picture of `size` and its mip maps that is all of `colour`, made as such at no cost.
    static std::vector<Colour> KeptColour(PixelSize size, Pixel colour);

    /// `colour` gives the picture and each mip map, each half the one before, as `Texture::FromLevels` takes them, kept
    /// by `KeptColour`; it may still be made on another thread, and is waited for only when the texture is drawn or
    /// read. The mask starts empty.
    MaskedTexture(PixelSize size, std::future<std::vector<Colour>> colour);

    /// Hands the device what changed of every one that it holds. A frame does so before it draws anything: a change
    /// handed over once drawing has begun would make a software device finish all that it was given first.
    static void HandOverChanges();

    /// Empties the mask.
    void Clear();
    /// Blends the cover of `brush`, times the alpha of `color`, over `area` of the mask, which is in pixels from the
    /// bottom left of the largest level; each level takes it at its own size, sampled as a device samples it.
    void Stamp(const Rect& area, const Texture& brush, Color color = kWhite);
    /// The largest level, with the mask as its alpha.
    Bitmap ReadPixels() const override;
    /// For each level, where in texture coordinates a filtered sample of it may read what changed on the device from
    /// when it showed `from` to when it shows `to`, empty where nothing did; none if that is not known. Edges may lie
    /// at infinity, for coordinates beyond the picture, which read its edge.
    std::optional<std::vector<Rect>> ChangedBetween(std::uint64_t from, std::uint64_t to) const;
    void Bind(bool repeats = false) const override;
    bool IsReadyForDevice() const override;

private:
    struct Pending {
        Rect area;
        float alpha = 1.0f;
    };
    struct Level {
        PixelSize size;
        std::vector<std::uint8_t> mask;
        /// What changed since the device was last handed the level.
        Span changed;
    };

    void Upload() const override;
    /// The colour levels, once they have been made.
    const std::vector<Colour>& Colours() const;
    /// The whole of a level, its mask for alpha.
    Bitmap Picture(std::size_t level) const;
    /// Lays the stamps that wait into the mask.
    void ApplyPending() const;
    void Apply(const Pending& stamp) const;
    void MarkAllChanged();
    /// For what it shows, and for the next frame to hand over.
    void MarkShownChanged();
    /// Lays the stamps that wait and hands each level's change to the device, whose bound texture this is.
    void HandOver() const;

    mutable std::future<std::vector<Colour>> _making;
    mutable std::vector<Colour> _colours;
    mutable std::vector<Level> _levels;
    /// So many stamps wait at most.
    static constexpr std::size_t kMostPending = 4096;
    mutable std::vector<Pending> _pending;
    mutable bool _isListed = false;
    /// What the device was handed, from the edition it showed before to the one after, with where in each level it
    /// may be seen.
    struct Handed {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        std::vector<Rect> areas;
    };
    /// The latest, oldest first: enough for a few seconds of a stroke.
    mutable std::vector<Handed> _handed;
    static constexpr std::size_t kHandedKept = 256;
    /// What the device shows.
    mutable std::uint64_t _handedShown = 0;
    /// The pictures of the brush that the stamps take, its own and its mip maps; and which brush they are.
    std::vector<Bitmap> _brush;
    std::optional<std::pair<const Texture*, std::uint64_t>> _brushShown;
};

}  // namespace engine
