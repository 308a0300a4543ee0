/*
 * Paints a mask into the alpha of a picture whose colours stay fixed, on the processor, and sends
 * the device only the texels that changed. `Stamp` queues; `ApplyPending` blends the queue into
 * the mask of each mip level and widens that level's changed span; `HandOver` joins those spans
 * with the colours, uploads them and records where, which `ChangedBetween` adds up. The colours
 * come from a future that is taken when first needed. Masks, queue and records change in const
 * methods too, because the work is put off until somebody reads or binds the texture.
 */
#include "engine/render/masked_texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <ranges>

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// The sprite shader's bias, which the stamps were drawn with.
constexpr float kLevelBias = -0.4f;

/// The mip map that a device picks for a picture shown `lambda` levels smaller than it is, filtering within a level
/// and taking the nearest level (`Texture::Bind` asks that of a software device).
std::size_t NearestLevel(float lambda, std::size_t levelCount) {
    // Exact halves go to the larger picture: 1.5 gives level 1 and 1.6 gives level 2. The early
    // return also keeps negative values, from enlarged pictures, away from the unsigned cast.
    if (lambda <= 0.5f) {
        return 0;
    }
    const auto level = static_cast<std::size_t>(std::ceil(lambda + 0.5f)) - 1;
    return std::min(level, levelCount - 1);
}

/// Where a row or column of pixels samples a picture's texels, filtered between the two nearest: the first of them,
/// clamped to the picture's edges as the second is, and the share of the second.
struct Tap {
    int first = 0;
    int second = 0;
    // At 0.25 a sample is three quarters of the first texel and one quarter of the second.
    float share = 0.0f;
};

/// The taps of the pixels from `first` to `last`, whose centres lie at `start` + `step` times their distance from
/// `first`, in shares of a picture `texels` wide.
std::vector<Tap> TapsAlong(int first, int last, float start, float step, int texels) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(last - first));
    for (int pixel = first; pixel < last; ++pixel) {
        // Texel centres lie at halves, hence the 0.5 taken off: the middle of a picture 4 texels
        // wide gives 1.5, an even mix of texels 1 and 2. Multiplying by the distance, rather than
        // adding up steps, keeps rounding from growing along the row.
        const float at = (start + step * static_cast<float>(pixel - first)) * static_cast<float>(texels) - 0.5f;
        const float below = std::floor(at);
        const int index = static_cast<int>(below);
        taps.push_back({std::clamp(index, 0, texels - 1), std::clamp(index + 1, 0, texels - 1), at - below});
    }
    return taps;
}

/// The first pixel from `edge` on whose centre lies at or past it.
int FirstCentreFrom(float edge) {
    // An edge at 2.5 gives pixel 2, whose centre is just there, and one at 2.6 gives pixel 3. As
    // it serves for both ends of a span, two areas that share an edge never both cover a pixel.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

/// Of a picture and each of its mip maps, down to a single pixel.
std::vector<PixelSize> LevelSizes(PixelSize size) {
    std::vector<PixelSize> sizes{size};
    while (sizes.back().width > 1 || sizes.back().height > 1) {
        // Halves are rounded down, but not below 1, as GL sizes its mip maps: 5 by 2 is followed
        // by 2 by 1 and 1 by 1.
        sizes.push_back({std::max(sizes.back().width / 2, 1), std::max(sizes.back().height / 2, 1)});
    }
    return sizes;
}

/// Where a shader's filtered samples may read the texels of `span` in a level of `size`, in texture coordinates: those
/// within a texel of them, and beyond the edges that they reach, which samples past the edge read.
Rect SampledArea(const MaskedTexture::Span& span, PixelSize size) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const Vector2 texels(size.width, size.height);
    // For texels 2 to 4 of a level 8 wide this is 0.125 to 0.625, one texel more on either side.
    Rect area{(Vector2(span.min) - 1.0f) / texels, (Vector2(span.max) + 1.0f) / texels};
    for (int axis = 0; axis < 2; ++axis) {
        if (span.min[axis] == 0) {
            area.min[axis] = -kFar;
        }
        if (span.max[axis] == (axis == 0 ? size.width : size.height)) {
            area.max[axis] = kFar;
        }
    }
    return area;
}

/// Those that changed since the last frame handed them over; on the main thread, as all drawing is.
std::vector<std::weak_ptr<const MaskedTexture>> changedTextures;

}  // namespace

MaskedTexture::MaskedTexture(PixelSize size, std::future<std::vector<Colour>> colour)
    : Texture(size, true), _making(std::move(colour)) {
    for (const PixelSize level : LevelSizes(size)) {
        // The masks start at zero and nothing is marked as changed; the first `Upload` sends the
        // levels whole.
        _levels.push_back({level, std::vector<std::uint8_t>(static_cast<std::size_t>(level.width) * level.height), {}});
    }
}

void MaskedTexture::HandOverChanges() {
    // The list is emptied before the loop, so a texture that is marked during it goes on the new
    // list.
    for (const std::weak_ptr<const MaskedTexture>& each : std::exchange(changedTextures, {})) {
        const std::shared_ptr<const MaskedTexture> texture = each.lock();
        if (!texture) {
            continue;
        }
        // Cleared even if nothing is sent below, or later stamps would not list the texture again.
        texture->_isListed = false;
        // One that the device has never held is handed over whole when first drawn.
        if (texture->IsOnDevice()) {
            texture->Bind();
        }
    }
}

void MaskedTexture::MarkShownChanged() {
    MarkChanged();
    // One that nobody shares is handed over as it is drawn.
    if (!_isListed && !weak_from_this().expired()) {
        // The flag keeps a texture to one entry however many stamps it gets between two
        // hand-overs, and the weak pointer does not keep it alive.
        changedTextures.push_back(weak_from_this());
        _isListed = true;
    }
}

void MaskedTexture::Clear() {
    // Stamps still in the queue came before the clearing, so they must not be applied after it.
    _pending.clear();
    for (Level& level : _levels) {
        std::ranges::fill(level.mask, 0);
    }
    MarkAllChanged();
}

void MaskedTexture::Stamp(const Rect& area, const Texture& brush, Color color) {
    // The same brush texture counts as another one once its contents have changed.
    const std::pair shown{&brush, brush.Shown()};
    if (_brushShown != shown) {
        // Queued stamps hold only an area and an alpha and rely on `_brush`, so they have to be
        // applied before it is replaced.
        ApplyPending();
        _brush = *brush.LevelsReader()();
        _brushShown = shown;
    }
    // Only the alpha of the colour is used; what the texture shows elsewhere comes from `Colours`.
    _pending.push_back({area, color.a});
    if (_pending.size() >= kMostPending) {
        ApplyPending();
    }
    MarkShownChanged();
}

void MaskedTexture::ApplyPending() const {
    // In the order of stamping, since each blends over what the ones before it left.
    for (const Pending& stamp : _pending) {
        Apply(stamp);
    }
    _pending.clear();
}

void MaskedTexture::Apply(const Pending& stamp) const {
    const Rect& area = stamp.area;
    const std::vector<Bitmap>& cover = _brush;
    const Vector2 brushSize(cover.front().Width(), cover.front().Height());
    // Every level is stamped on its own from the brush, rather than scaled down from the level
    // above, so a small stamp costs little on each.
    for (Level& level : _levels) {
        const Vector2 scale = Vector2(level.size.width, level.size.height) / Vector2(Width(), Height());
        const Rect placed{area.min * scale, area.max * scale};
        if (placed.IsEmpty()) {
            continue;
        }
        // Cut to the level's bounds. On coarse levels a small stamp may cover no pixel centre at
        // all, and leaves them untouched.
        const Span span{glm::max(glm::ivec2(FirstCentreFrom(placed.min.x), FirstCentreFrom(placed.min.y)), 0),
                        glm::min(glm::ivec2(FirstCentreFrom(placed.max.x), FirstCentreFrom(placed.max.y)),
                                 glm::ivec2(level.size.width, level.size.height))};
        if (span.IsEmpty()) {
            continue;
        }
        const Vector2 texelsPerPixel = brushSize / placed.Size();
        // A brush 64 texels wide on 16 pixels has 4 texels to a pixel, so 2 levels, less the bias
        // 1.6, which `NearestLevel` turns into level 2. The tighter axis decides.
        const float lambda = std::log2(std::max(texelsPerPixel.x, texelsPerPixel.y)) + kLevelBias;
        const Bitmap& picture = cover.at(NearestLevel(lambda, cover.size()));
        const Vector2 step = 1.0f / placed.Size();
        // The first pixel's centre as a share of the stamp, which is not near zero where the
        // level's edge cuts it: a stamp from -2 to 6 starts at (0 + 0.5 + 2) / 8 = 0.3125.
        const Vector2 start = (Vector2(span.min) + 0.5f - placed.min) * step;
        const std::vector<Tap> columns = TapsAlong(span.min.x, span.max.x, start.x, step.x, picture.Width());
        const std::vector<Tap> rows = TapsAlong(span.min.y, span.max.y, start.y, step.y, picture.Height());
        const std::span<const Pixel> texels = picture.Pixels();
        const auto coverAt = [&](int x, int y) {
            return static_cast<float>(texels[static_cast<std::size_t>(y) * picture.Width() + x].a);
        };
        // Brings the brush's alpha from bytes to shares, so that `source` is 1 where an opaque
        // brush is stamped at full alpha.
        const float strength = stamp.alpha / 255.0f;
        // Only the texels whose value changed are handed over, and only they tell where what is drawn may change.
        Span altered{span.max, span.min};
        for (int y = span.min.y; y < span.max.y; ++y) {
            const Tap& row = rows[static_cast<std::size_t>(y - span.min.y)];
            std::uint8_t* mask = level.mask.data() + static_cast<std::size_t>(y) * level.size.width;
            for (int x = span.min.x; x < span.max.x; ++x) {
                const Tap& column = columns[static_cast<std::size_t>(x - span.min.x)];
                const float lower = coverAt(column.first, row.first) * (1.0f - column.share) +
                                    coverAt(column.second, row.first) * column.share;
                const float upper = coverAt(column.first, row.second) * (1.0f - column.share) +
                                    coverAt(column.second, row.second) * column.share;
                const float source = (lower * (1.0f - row.share) + upper * row.share) * strength;
                if (source > 0.0f) {
                    // Half cover over a mask of 100 gives 127.5 + 50 = 177.5, which the 0.5 below
                    // rounds to 178.
                    const float blended = source * 255.0f + static_cast<float>(mask[x]) * (1.0f - source);
                    const auto value = static_cast<std::uint8_t>(std::min(blended + 0.5f, 255.0f));
                    if (value != mask[x]) {
                        mask[x] = value;
                        // The span starts inside out, from the far corner to the near one, so the
                        // first changed texel sets all its sides.
                        altered.min = glm::min(altered.min, glm::ivec2(x, y));
                        altered.max = glm::max(altered.max, glm::ivec2(x + 1, y + 1));
                    }
                }
            }
        }
        if (altered.IsEmpty()) {
            continue;
        }
        Span& changed = level.changed;
        // An empty span has no place of its own, so it is replaced instead of being joined, which
        // could stretch the result to wherever its corners lie.
        changed =
            changed.IsEmpty() ? altered : Span{glm::min(changed.min, altered.min), glm::max(changed.max, altered.max)};
    }
}

Bitmap MaskedTexture::ReadPixels() const {
    ApplyPending();
    return Picture(0);
}

void MaskedTexture::Bind(bool repeats) const {
    // Must come first, as `HandOver` writes to whichever texture is bound.
    Texture::Bind(repeats);
    HandOver();
}

bool MaskedTexture::IsReadyForDevice() const {
    // Asks without waiting. Once `Colours` has taken the result the future is no longer valid,
    // which counts as ready. A deferred task would not count as ready until something else took
    // its result.
    return !_making.valid() || _making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MaskedTexture::HandOver() const {
    ApplyPending();
    // Levels without a change keep an empty area, so that the records always have one for each
    // level.
    std::vector<Rect> areas(_levels.size());
    for (std::size_t index = 0; index < _levels.size(); ++index) {
        Level& level = _levels[index];
        if (level.changed.IsEmpty()) {
            continue;
        }
        // Emptied as it is taken, so that the next call sends only what changes after this one.
        const Span span = std::exchange(level.changed, {});
        areas[index] = SampledArea(span, level.size);
        const glm::ivec2 size = span.max - span.min;
        // Waits here if the colours are still being made.
        const Colour& colour = Colours().at(index);
        std::vector<Pixel> patch;
        patch.reserve(static_cast<std::size_t>(size.x) * size.y);
        for (int y = span.min.y; y < span.max.y; ++y) {
            for (int x = span.min.x; x < span.max.x; ++x) {
                patch.push_back(colour.At(x, y));
                // The colour's own alpha is replaced by the mask's value.
                patch.back().a = level.mask[static_cast<std::size_t>(y) * level.size.width + x];
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), span.min.x, span.min.y, size.x, size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.data());
    }
    // Nothing new is shown since the last record, so there is no step to add.
    if (Shown() == _handedShown) {
        return;
    }
    // The oldest record goes first; `ChangedBetween` then has no answer for states as old as that.
    if (_handed.size() == kHandedKept) {
        _handed.erase(_handed.begin());
    }
    // Each record starts where the one before ended, which makes them a chain from one shown state
    // to the next.
    _handed.push_back({.from = _handedShown, .to = Shown(), .areas = std::move(areas)});
    _handedShown = Shown();
}

std::optional<std::vector<Rect>> MaskedTexture::ChangedBetween(std::uint64_t from, std::uint64_t to) const {
    std::vector<Rect> changed(_levels.size());
    for (const Handed& handed : _handed) {
        if (from == to) {
            break;
        }
        // Follows the chain, oldest first. With records 3 to 5 and 5 to 8, asking from 3 to 8
        // joins both areas, while asking from 4 finds no start and from 3 to 7 steps past the end;
        // both give nothing.
        if (handed.from != from) {
            continue;
        }
        for (std::size_t level = 0; level < changed.size(); ++level) {
            const Rect& area = handed.areas[level];
            Rect& sum = changed[level];
            sum = sum.IsEmpty()    ? area
                  : area.IsEmpty() ? sum
                                   : Rect{glm::min(sum.min, area.min), glm::max(sum.max, area.max)};
        }
        from = handed.to;
    }
    // No answer means that the change is unknown, unlike empty areas, which mean that there was
    // none.
    if (from != to) {
        return std::nullopt;
    }
    return changed;
}

void MaskedTexture::Upload() const {
    // The device held nothing of it before.
    _handed.clear();
    // Earlier states cannot be compared with what is uploaded now, so the chain starts afresh from
    // here.
    _handedShown = Shown();
    // This storage is immutable: its size and level count are fixed for the texture object, and
    // later changes go through `glTexSubImage2D`.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(_levels.size()), GL_RGBA8, Width(), Height());
    for (std::size_t index = 0; index < _levels.size(); ++index) {
        const Bitmap picture = Picture(index);
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, 0, picture.Width(), picture.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.Pixels().data());
        // The whole level has just been sent, so `HandOver` need not send it again.
        _levels[index].changed = {};
    }
}

Bitmap MaskedTexture::Picture(std::size_t index) const {
    const Colour& colour = Colours().at(index);
    const Level& level = _levels.at(index);
    Bitmap picture(level.size);
    const std::span<Pixel> pixels = picture.Pixels();
    // Lays the common colour everywhere first; the kept part is then copied over it row by row,
    // and an empty one copies nothing.
    std::ranges::fill(pixels, colour.outside);
    const glm::ivec2 inside = colour.inside.max - colour.inside.min;
    for (int y = 0; y < inside.y; ++y) {
        std::ranges::copy(colour.picture.Pixels().subspan(static_cast<std::size_t>(y) * inside.x, inside.x),
                          &picture.At(colour.inside.min.x, colour.inside.min.y + y));
    }
    for (std::size_t pixel = 0; pixel < pixels.size(); ++pixel) {
        // Last, since both the fill and the copied rows bring an alpha of their own.
        pixels[pixel].a = level.mask[pixel];
    }
    return picture;
}

const std::vector<MaskedTexture::Colour>& MaskedTexture::Colours() const {
    if (_making.valid()) {
        // Waits for the result, and passes on what its making threw. The future gives it only
        // once, so the levels are kept in `_colours`.
        _colours = _making.get();
        // `Picture` and `At` index by these spans without checking them, so each must lie within
        // its level and match the size of its picture.
        const bool fits =
            _colours.size() == _levels.size() &&
            std::ranges::all_of(std::views::iota(std::size_t{0}, _levels.size()), [&](std::size_t level) {
                const Colour& colour = _colours[level];
                const glm::ivec2 inside = colour.inside.max - colour.inside.min;
                return colour.inside.IsEmpty() || (colour.inside.min.x >= 0 && colour.inside.min.y >= 0 &&
                                                   colour.inside.max.x <= _levels[level].size.width &&
                                                   colour.inside.max.y <= _levels[level].size.height &&
                                                   colour.picture.Size() == PixelSize{inside.x, inside.y});
            });
        if (!fits) {
            throw ArgumentOutOfRangeError("colour");
        }
    }
    return _colours;
}

std::vector<MaskedTexture::Colour> MaskedTexture::KeptColour(std::vector<Bitmap> levels) {
    std::vector<Colour> colours;
    // Most of a layer's change is none at all, so only the part that differs is kept.
    for (Bitmap& level : levels) {
        // The corner pixel is taken for the common colour. Should it be an odd one out, the result
        // is still right, but the kept part grows to nearly the whole level.
        const Pixel outside{level.At(0, 0).r, level.At(0, 0).g, level.At(0, 0).b, 0};
        Span inside{{level.Width(), level.Height()}, {0, 0}};
        for (int y = 0; y < level.Height(); ++y) {
            for (int x = 0; x < level.Width(); ++x) {
                const Pixel& pixel = level.At(x, y);
                // Alpha is not compared, as the mask replaces it. Pixels that differ at (2, 3) and
                // (5, 3) give a span from (2, 3) to (6, 4), kept as a picture of 4 by 1.
                if (pixel.r != outside.r || pixel.g != outside.g || pixel.b != outside.b) {
                    inside = {glm::min(inside.min, glm::ivec2(x, y)), glm::max(inside.max, glm::ivec2(x + 1, y + 1))};
                }
            }
        }
        // A level of one colour gets a plain empty span, not the inside-out one that the search
        // began with.
        Colour& colour = colours.emplace_back(outside, inside.IsEmpty() ? Span{} : inside, Bitmap());
        if (!colour.inside.IsEmpty()) {
            const glm::ivec2 size = colour.inside.max - colour.inside.min;
            colour.picture = Bitmap({size.x, size.y});
            for (int y = 0; y < size.y; ++y) {
                std::copy_n(&level.At(colour.inside.min.x, colour.inside.min.y + y), size.x, &colour.picture.At(0, y));
            }
        }
        // Frees each level as soon as its part is copied, so that not all of them are held twice.
        level = Bitmap();
    }
    return colours;
}

std::vector<MaskedTexture::Colour> MaskedTexture::KeptColour(PixelSize size, Pixel colour) {
    const Pixel outside{colour.r, colour.g, colour.b, 0};
    // One colour throughout needs no picture: with an empty span, `At` and `Picture` use `outside`
    // alone.
    return std::vector<Colour>(LevelSizes(size).size(), Colour{.outside = outside, .inside = {}, .picture = {}});
}

Pixel MaskedTexture::Colour::At(int x, int y) const {
    // The span's far edges are exclusive. Coordinates are the level's, and are moved to the kept
    // picture's own below.
    const bool isInside = x >= inside.min.x && x < inside.max.x && y >= inside.min.y && y < inside.max.y;
    return isInside ? picture.At(x - inside.min.x, y - inside.min.y) : outside;
}

void MaskedTexture::MarkAllChanged() {
    for (Level& level : _levels) {
        // Full spans reach all the edges, so `SampledArea` makes their areas endless on every
        // side.
        level.changed = {{0, 0}, {level.size.width, level.size.height}};
    }
    MarkShownChanged();
}

}  // namespace engine
