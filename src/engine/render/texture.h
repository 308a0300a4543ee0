#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/render/bitmap.h"
#include "engine/render/edition.h"
#include "engine/render/gpu/gl_object.h"

namespace engine {

/// The graphics library's own name for a texture; 0 for none.
using NativeTexture = std::uintptr_t;

/// A picture to draw with. As an asset it is a PNG or JPEG file, whose header is checked when it is loaded and which
/// is decoded when it is first used; or the JSON file of a `RenderTexture`. Shaders see it with premultiplied alpha.
class Texture {
public:
    static void Describe(TypeBuilder<Texture>& type);
    /// One opaque white pixel.
    static const std::shared_ptr<Texture>& White();

    explicit Texture(Bitmap pixels, bool hasMipMaps = false);
    /// A picture made on the processor as the device takes it: `levels` are premultiplied, or hold in their alpha
    /// something other than cover, and the mip maps follow the picture, each half the one before. It lets go of them
    /// once they are on the device, and so cannot be unloaded.
    static std::shared_ptr<Texture> FromLevels(std::vector<Bitmap> levels);
    /// As `FromLevels`, with levels of a picture of `size` that are still being made on another thread. The first
    /// frame that draws the texture waits for them, and a run that never draws it never does.
    static std::shared_ptr<Texture> FromLevels(PixelSize size, std::future<std::vector<Bitmap>> levels);
    Texture(std::string assetPath, PixelSize size);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    /// The name of its file, without folder and extension; empty for a texture that was made in memory.
    std::string Name() const { return std::filesystem::path(_assetPath).stem(); }
    PixelSize Size() const { return _size; }
    int Width() const { return _size.width; }
    int Height() const { return _size.height; }

    virtual Bitmap ReadPixels() const;
    /// The picture as the device takes it, premultiplied and followed by its mip maps, shared with whoever else holds
    /// them.
    using LevelsReading = std::function<std::shared_ptr<const std::vector<Bitmap>>()>;
    /// Reads the file now, and gives back what decodes it; that may run on another thread while the texture is drawn.
    LevelsReading LevelsReader() const;
    /// Replaces all pixels, and the size with them. Only for plain textures.
    void Replace(Bitmap pixels);
    /// Starts decoding the file, and making its mip maps, on another thread, so that the first frame that shows the
    /// texture need not. Not for one whose decoding ahead was let go of, until it has been drawn or unloaded. Asked
    /// for again while it is decoded ahead, it waits anew.
    void Prefetch() const;
    /// The same for a frame that is about to draw it, also where the decoding ahead was let go of.
    void PrefetchToDraw() const;
    /// Lets go of every picture that was decoded ahead and has waited `seconds` of game time for the device, such as
    /// those of an interface that was built but never shown, or of a run that draws only photos. Such a texture is
    /// decoded again only when a frame is about to draw it, so that what keeps asking for it ahead costs nothing. On
    /// the main thread.
    static void LetGoOfPrefetchesUnusedFor(double seconds);
    /// Asks that a coming frame hand `texture` to the device once its levels are made, before anything draws it, so
    /// that the first frame that shows it need not. Frames do so one texture at a time.
    static void HandToDeviceAhead(const std::shared_ptr<const Texture>& texture);
    /// Hands over the next of those, if it is ready. A frame calls it before it draws.
    static void HandOverAhead();
    /// Gives the device's memory back. The next use uploads the texture again. Not for render textures, nor for one
    /// made of levels, which it leaves alone.
    void Unload() const;
    /// Changes whenever what it shows may have changed, and differs from that of every other texture.
    virtual std::uint64_t Shown() const { return _edition.Number(); }
    /// Whether every pixel is known to be opaque, which is only once the texture is uploaded.
    bool IsOpaque() const { return _isOpaque; }

    /// Makes it the texture of the active unit. Needs a context.
    virtual void Bind(bool repeats = false) const;
    /// Needs a context.
    virtual NativeTexture Native() const { return GlName(); }

protected:
    explicit Texture(PixelSize size, bool hasMipMaps = false) : _size(size), _hasMipMaps(hasMipMaps) {}

    unsigned GlName() const;
    bool IsOnDevice() const { return static_cast<bool>(_glTexture); }
    /// Whether what it shows is at hand, so that handing it to the device waits for nothing.
    virtual bool IsReadyForDevice() const;
    /// For what it shows.
    void MarkChanged() const { _edition.Renew(); }
    /// Makes it a picture of `levels`, as `FromLevels` does.
    void SetLevels(std::vector<Bitmap> levels);
    /// Gives the bound texture its storage and contents.
    virtual void Upload() const;
    /// Into the bound texture.
    void UploadPatch(int x, int y, Bitmap patch) const;
    /// Of the bound texture.
    static void SetWrap(bool repeats);
    /// Makes shaders read the one channel of the bound texture as the cover of white, premultiplied: the same as they
    /// read a colour texture whose every channel holds that cover.
    static void ReadAsCover();

private:
    /// A picture as the device takes it.
    struct Levels {
        /// Premultiplied; the mip maps follow the picture itself. None for a broken file.
        std::vector<Bitmap> pictures;
        bool isOpaque = true;
        /// Whether every texel is white at some cover, with all four channels alike, such as lashes or a pattern that
        /// a material colours. The device then keeps one byte a texel in place of four.
        bool isCover = false;
    };

    /// Makes the mip maps here rather than on the device, because a software renderer first compiles a shader for
    /// each kind of texture to make them, which takes longer than the whole of this.
    static Levels Prepare(Bitmap pixels, bool hasMipMaps);
    /// Of one made of levels that are still being made: waits for them.
    void TakeMadeLevels() const;

    std::string _assetPath;
    PixelSize _size;
    /// Absent for a file, which can be decoded again.
    std::optional<Bitmap> _pixels;
    /// Of a texture made by `FromLevels`, until they are on the device.
    mutable std::shared_ptr<const Levels> _levels;
    bool _isMadeOfLevels = false;
    bool _hasMipMaps = false;
    mutable std::shared_future<Levels> _prefetched;
    /// In game time.
    mutable double _prefetchedAt = 0.0;
    /// Whether it is among those that were decoded ahead.
    mutable bool _isListed = false;
    /// Whether its decoding ahead was let go of since it was last drawn or unloaded.
    mutable bool _wasLetGo = false;
    /// Of one made of levels that are still being made.
    mutable std::future<std::vector<Bitmap>> _madeLater;
    mutable GlObject _glTexture;
    mutable bool _isOpaque = false;
    mutable std::optional<bool> _repeats;
    mutable Edition _edition;
};

}  // namespace engine
