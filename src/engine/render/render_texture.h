#pragma once

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture that is drawn into, at once by the calls below or by a camera. It starts transparent. Without a graphics
/// context nothing is drawn and it stays so. As an asset: `{ "width": 512, "height": 512 }`.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    explicit RenderTexture(PixelSize size) : Texture(size) {}

    void Clear(Color color = kClear);
    /// Blends `texture` over `area`, which is in pixels from the bottom left (of the largest level).
    void DrawTexture(const Rect& area, const Texture& texture, Color color = kWhite);
    /// Replaces the pixels from that lower left corner on. The patch must fit.
    void WritePixels(int x, int y, Bitmap patch);
    Bitmap ReadPixels() const override;

    /// What is drawn between these two has a depth buffer, and replaces the texture's contents.
    void BeginScene(bool isMultisampled);
    void EndScene();

private:
    void Upload() const override;
    void BindAsTarget() const;

    mutable GlObject _framebuffer;
    GlObject _depth;
    bool _isSceneMultisampled = false;
};

}  // namespace engine
