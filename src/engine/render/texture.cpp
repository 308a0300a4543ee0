/*
 * Holds a picture as pixels, as the path of a file or as finished mip levels, and moves it to the
 * device when it is first bound. `Bind` makes the GL texture and calls `Upload`, which takes given
 * levels first, then a decode begun by `PrefetchToDraw`, and else decodes and prepares the picture
 * on the spot. A file's texture can be unloaded and decoded again, but one made of levels gives
 * them up on upload. A shared list tracks decodes made ahead, so that a sweep can let go of those
 * left unused.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include <GLES3/gl3.h>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr std::string_view kBrokenPicture = "not a PNG or JPEG picture, or a broken one";

/// Those to be on the device before they are first drawn; on the main thread, as all drawing is.
std::vector<std::weak_ptr<const Texture>> handedAhead;

/// Those that were decoded ahead, until they let go of it. Under a lock, as a texture may end on any thread.
struct Prefetches {
    // Guards the list and also the `_isListed` flag of every texture, which must agree with it.
    std::mutex lock;
    std::vector<const Texture*> textures;
};

Prefetches& prefetches() {
    // Never ends, since a texture that a static object holds may end after it at exit.
    static Prefetches& all = *new Prefetches;
    return all;
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
    if (path.ends_with(".json")) {
        return Assets::Load<RenderTexture>(path);
    }
    // Only the size is kept here. The pixels are decoded when they are first needed, so loading
    // many textures stays cheap in memory.
    const std::optional<PixelSize> size = Bitmap::DecodeSize(Assets::ReadBytes(path));
    if (!size) {
        throw AssetError(path, kBrokenPicture);
    }
    return std::make_shared<Texture>(path, *size);
}

bool IsOpaquePixel(const Pixel& pixel) {
    return pixel.a == 255;
}

// Holds when one channel can stand for all four, as in a white shape after premultiplying: white
// at alpha 128 becomes 128 in every channel.
bool IsCoverPixel(const Pixel& pixel) {
    return pixel.r == pixel.a && pixel.g == pixel.a && pixel.b == pixel.a;
}

void Premultiply(Pixel& pixel) {
    const auto scaled = [&](std::uint8_t channel) {
        // Adding 127 rounds to the nearest value instead of down: a channel of 101 at alpha 128 is
        // about 50.7 and gives 51.
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.LoadWith(&LoadTexture);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap({1, 1}, kWhite));
    return white;
}

Texture::Texture(Bitmap pixels, bool hasMipMaps)
    : _size(pixels.Size()), _pixels(std::move(pixels)), _hasMipMaps(hasMipMaps) {}

std::shared_ptr<Texture> Texture::FromLevels(std::vector<Bitmap> levels) {
    if (levels.empty()) {
        throw ArgumentOutOfRangeError("levels");
    }
    auto texture = std::shared_ptr<Texture>(new Texture(levels.front().Size()));
    texture->SetLevels(std::move(levels));
    return texture;
}

// The size is given apart from the levels, since it must be known while they are still being made.
std::shared_ptr<Texture> Texture::FromLevels(PixelSize size, std::future<std::vector<Bitmap>> levels) {
    auto texture = std::shared_ptr<Texture>(new Texture(size, true));
    texture->_isMadeOfLevels = true;
    texture->_madeLater = std::move(levels);
    return texture;
}

void Texture::TakeMadeLevels() const {
    // `get` waits for the maker, passes on what it threw, and leaves the future invalid, so the
    // levels are taken only once. They skip `Prepare`, and so are not premultiplied here.
    if (_madeLater.valid()) {
        _levels = std::make_shared<const Levels>(Levels{_madeLater.get(), false});
    }
}

bool Texture::IsReadyForDevice() const {
    // A wait of zero seconds only asks and does not block.
    return !_madeLater.valid() || _madeLater.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::HandToDeviceAhead(const std::shared_ptr<const Texture>& texture) {
    if (texture && Gpu::Exists()) {
        // The list holds weak references, so waiting in it does not keep a texture alive.
        handedAhead.push_back(texture);
    }
}

void Texture::HandOverAhead() {
    // One a frame, so that no one frame takes the time of several.
    std::erase_if(handedAhead, [](const std::weak_ptr<const Texture>& each) {
        const std::shared_ptr<const Texture> texture = each.lock();
        return !texture || texture->IsOnDevice();
    });
    const auto ready = std::ranges::find_if(
        handedAhead, [](const std::weak_ptr<const Texture>& each) { return each.lock()->IsReadyForDevice(); });
    // The first that is ready goes, so a texture still being made does not hold up those behind
    // it.
    if (ready != handedAhead.end()) {
        ready->lock()->Bind();
        handedAhead.erase(ready);
    }
}

void Texture::SetLevels(std::vector<Bitmap> levels) {
    if (levels.empty()) {
        throw ArgumentOutOfRangeError("levels");
    }
    _size = levels.front().Size();
    _hasMipMaps = levels.size() > 1;
    _levels = std::make_shared<const Levels>(Levels{std::move(levels), false});
    _isMadeOfLevels = true;
    _pixels.reset();
    // The storage of the old GL texture has a fixed size and level count, so it is dropped and the
    // next `Bind` makes another.
    _glTexture = {};
    MarkChanged();
}

Texture::Texture(std::string assetPath, PixelSize size)
    : _assetPath(std::move(assetPath)), _size(size), _hasMipMaps(true) {}

Bitmap Texture::ReadPixels() const {
    TakeMadeLevels();
    if (_pixels) {
        return *_pixels;
    }
    if (_levels) {
        return _levels->pictures.front();
    }
    // The file is decoded anew at each call and the result is not kept. Nor is it premultiplied
    // here, unlike what goes to the device.
    std::optional<Bitmap> pixels = Bitmap::Decode(Assets::ReadBytes(_assetPath));
    if (!pixels) {
        throw AssetError(_assetPath, kBrokenPicture);
    }
    return *std::move(pixels);
}

// The function returned holds all that it needs and never the texture itself, so it can run after
// the texture has ended. A file's bytes are read now, but decoded only when the function is
// called.
Texture::LevelsReading Texture::LevelsReader() const {
    using Pictures = std::shared_ptr<const std::vector<Bitmap>>;
    TakeMadeLevels();
    if (_levels) {
        // The pointer shows only the pictures but shares ownership of the whole `Levels`, so
        // nothing is copied.
        return [levels = _levels] { return Pictures(levels, &levels->pictures); };
    }
    if (_pixels) {
        return [pixels = *_pixels, hasMipMaps = _hasMipMaps] {
            return std::make_shared<const std::vector<Bitmap>>(Prepare(pixels, hasMipMaps).pictures);
        };
    }
    if (_prefetched.valid()) {
        // What is being decoded for the device serves here too, and is shared rather than copied.
        return [prefetched = _prefetched, path = _assetPath] {
            // `get` returns a reference into the future's shared state, so the future must live as
            // long as the pictures are used.
            const auto kept = std::make_shared<const std::shared_future<Levels>>(prefetched);
            if (kept->get().pictures.empty()) {
                throw AssetError(path, kBrokenPicture);
            }
            return Pictures(kept, &kept->get().pictures);
        };
    }
    return [path = _assetPath, bytes = Assets::ReadBytes(_assetPath), hasMipMaps = _hasMipMaps] {
        std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
        if (!pixels) {
            throw AssetError(path, kBrokenPicture);
        }
        return std::make_shared<const std::vector<Bitmap>>(Prepare(*std::move(pixels), hasMipMaps).pictures);
    };
}

void Texture::Replace(Bitmap pixels) {
    _size = pixels.Size();
    _pixels = std::move(pixels);
    _levels = nullptr;
    // This must be cleared before `Unload`, which does nothing for a texture made of levels and
    // would leave the old picture on the device.
    _isMadeOfLevels = false;
    _isOpaque = false;
    Unload();
    MarkChanged();
}

void Texture::Prefetch() const {
    // Once a decode was let go of unused, this no longer starts another, or a texture that keeps
    // waiting would be decoded over and over. `PrefetchToDraw` and `Unload` lift that.
    if (!_wasLetGo) {
        PrefetchToDraw();
    }
}

void Texture::PrefetchToDraw() const {
    _wasLetGo = false;
    if (_prefetched.valid()) {
        // Still wanted, so it waits anew.
        _prefetchedAt = Time::Now(TimeBase::Game);
    }
    if (Gpu::Exists() && !_assetPath.empty() && !_pixels && !_glTexture && !_prefetched.valid()) {
        // The bytes are read on the calling thread, and only decoding and `Prepare` run on the
        // other. A broken picture comes back as empty levels, which the readers turn into an
        // `AssetError`.
        _prefetched = std::async(std::launch::async, [bytes = Assets::ReadBytes(_assetPath), hasMipMaps = _hasMipMaps] {
                          std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
                          return pixels ? Prepare(*std::move(pixels), hasMipMaps) : Levels{};
                      }).share();
        _prefetchedAt = Time::Now(TimeBase::Game);
        const std::scoped_lock lock(prefetches().lock);
        // An upload or `Unload` ends the decode but leaves the entry until the next sweep, so a
        // new decode may find the texture already listed.
        if (!std::exchange(_isListed, true)) {
            prefetches().textures.push_back(this);
        }
    }
}

void Texture::LetGoOfPrefetchesUnusedFor(double seconds) {
    // Once a second at most, which is soon enough for memory and spares the frames in between.
    static double swept = 0.0;
    const double now = Time::Now(TimeBase::Game);
    // If the clock has gone back below the last sweep, this sweeps at once instead of waiting for
    // it to catch up.
    if (now >= swept && now - swept < 1.0) {
        return;
    }
    swept = now;
    const std::scoped_lock lock(prefetches().lock);
    std::erase_if(prefetches().textures, [&](const Texture* texture) {
        // One still being decoded is left to finish, as letting go of it would wait for its thread.
        if (texture->_prefetched.valid() && now - texture->_prefetchedAt >= seconds &&
            texture->_prefetched.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            texture->_prefetched = {};
            texture->_wasLetGo = true;
        }
        // This also drops entries whose decode was already taken by an upload or ended by
        // `Unload`.
        texture->_isListed = texture->_prefetched.valid();
        return !texture->_isListed;
    });
}

Texture::~Texture() {
    const std::scoped_lock lock(prefetches().lock);
    // The list holds bare pointers, so the entry must go before the texture does.
    if (_isListed) {
        std::erase(prefetches().textures, this);
    }
}

void Texture::Unload() const {
    // Its levels are gone after the upload and there is no file to read them from, so the device's
    // copy has to stay.
    if (_isMadeOfLevels) {
        return;
    }
    _prefetched = {};
    _wasLetGo = false;
    _glTexture = {};
}

void Texture::Bind(bool repeats) const {
    const bool isNew = !_glTexture;
    if (isNew) {
        _glTexture = GlObject(GlObject::Kind::Texture);
    }
    // The texture stays bound, as `Upload` and `SetWrap` act on whichever one is bound.
    glBindTexture(GL_TEXTURE_2D, _glTexture.Name());
    if (isNew) {
        // Blending two mip maps doubles the cost of a texture in software.
        const GLint mipFilter = Gpu::Current().IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _hasMipMaps ? mipFilter : GL_LINEAR);
        Upload();
    }
    // A new GL texture starts with GL's own wrapping, so it is set even when `repeats` is the same
    // as before.
    if (std::exchange(_repeats, repeats) != repeats || isNew) {
        SetWrap(repeats);
    }
}

void Texture::SetWrap(bool repeats) {
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

unsigned Texture::GlName() const {
    if (!_glTexture) {
        Bind();
    }
    return _glTexture.Name();
}

Texture::Levels Texture::Prepare(Bitmap pixels, bool hasMipMaps) {
    Levels levels;
    if (!std::ranges::all_of(pixels.Pixels(), IsOpaquePixel)) {
        levels.isOpaque = false;
        // Premultiplying comes before halving, so that the hidden colour of transparent pixels
        // does not bleed into the smaller levels.
        std::ranges::for_each(pixels.Pixels(), Premultiply);
    }
    levels.pictures.push_back(std::move(pixels));
    // Goes on until both sides are 1: a 4 by 4 picture makes three levels.
    while (hasMipMaps && (levels.pictures.back().Width() > 1 || levels.pictures.back().Height() > 1)) {
        levels.pictures.push_back(levels.pictures.back().Halved());
    }
    levels.isCover = std::ranges::all_of(
        levels.pictures, [](const Bitmap& picture) { return std::ranges::all_of(picture.Pixels(), IsCoverPixel); });
    return levels;
}

void Texture::Upload() const {
    // A made picture is let go of once the device has it.
    TakeMadeLevels();
    const std::shared_ptr<const Levels> made = std::exchange(_levels, nullptr);
    if (_isMadeOfLevels && !made) {
        throw InvalidOperationError("A texture made of levels goes to the device only once");
    }
    // Keeps the decoded levels alive while `levels` refers to them. If the decode is still
    // running, `get` below waits for it.
    const std::shared_future<Levels> prefetched = std::exchange(_prefetched, {});
    const Levels prepared = made || prefetched.valid() ? Levels{} : Prepare(ReadPixels(), _hasMipMaps);
    const Levels& levels = made ? *made : prefetched.valid() ? prefetched.get() : prepared;
    if (levels.pictures.empty()) {
        throw AssetError(_assetPath, kBrokenPicture);
    }
    // All levels at once, or the driver would move the picture to make room for more.
    const auto count = static_cast<GLsizei>(levels.pictures.size());
    if (levels.isCover) {
        glTexStorage2D(GL_TEXTURE_2D, count, GL_R8, Width(), Height());
        // Rows of single bytes are packed tightly. With GL's usual alignment of 4, a level 3
        // pixels wide would be read as if each row took 4 bytes, so 4 is put back afterwards.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        std::vector<std::uint8_t> cover;
        for (std::size_t level = 0; level < levels.pictures.size(); ++level) {
            const Bitmap& picture = levels.pictures[level];
            cover.clear();
            std::ranges::transform(picture.Pixels(), std::back_inserter(cover), &Pixel::a);
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, picture.Width(), picture.Height(), GL_RED,
                            GL_UNSIGNED_BYTE, cover.data());
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Shaders then read the one stored channel in all four, so a stored 128 is seen as 128 in
        // red, green, blue and alpha.
        ReadAsCover();
    } else {
        glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, Width(), Height());
        for (std::size_t level = 0; level < levels.pictures.size(); ++level) {
            const Bitmap& picture = levels.pictures[level];
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, picture.Width(), picture.Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, picture.Pixels().data());
        }
    }
    _isOpaque = levels.isOpaque;
}

void Texture::ReadAsCover() {
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

// Writes into the texture that is bound, so this one must be bound first.
void Texture::UploadPatch(int x, int y, Bitmap patch) const {
    if (!std::ranges::all_of(patch.Pixels(), IsOpaquePixel)) {
        // A patch can only take opaqueness away: an opaque patch does not show that the rest is
        // opaque too.
        _isOpaque = false;
        std::ranges::for_each(patch.Pixels(), Premultiply);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width(), patch.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.Pixels().data());
    MarkChanged();
    // Only the largest level was written, so the device makes the smaller ones again from it.
    if (_hasMipMaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace engine
