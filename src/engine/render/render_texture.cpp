/*
 * Draws into a texture through a framebuffer that `BindAsTarget` makes on first use and then
 * keeps. `BeginScene` and `EndScene` work as a pair: the first notes whether the scene goes
 * through the device's multisample buffer, and the second goes by that note to bring the picture
 * back into the texture. Both need a graphics context, which the caller has to make sure of.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/assets/assets.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/overlay.h"

namespace engine {
namespace {

int ReadSide(const DataNode& node) {
    const int pixels = node.As<int>();
    if (pixels < 1 || pixels > 2048) {
        node.Fail("expected a number from 1 to 2048");
    }
    return pixels;
}

}  // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.LoadWith([](const std::string& path) {
        const DataNode file = Assets::ReadJson(path);
        file.AllowOnly({"width", "height"});
        return std::make_shared<RenderTexture>(PixelSize{ReadSide(file["width"]), ReadSide(file["height"])});
    });
}

void RenderTexture::Clear(Color color) {
    MarkChanged();
    if (Gpu::Exists()) {
        const Gpu::OffscreenPass pass;
        BindAsTarget();
        Gpu::Current().Clear(color);
    }
}

void RenderTexture::DrawTexture(const Rect& area, const Texture& texture, Color color) {
    MarkChanged();
    if (Gpu::Exists()) {
        const Gpu::OffscreenPass pass;
        Geometry quad;
        quad.AddQuad(MakeQuad(area, kWholeTexture, color));
        BindAsTarget();
        Overlay::Draw(quad, texture);
    }
}

void RenderTexture::WritePixels(int x, int y, Bitmap patch) {
    if (Gpu::Exists()) {
        Bind();
        UploadPatch(x, y, std::move(patch));
    }
}

Bitmap RenderTexture::ReadPixels() const {
    if (!Gpu::Exists()) {
        // Without a context the caller still gets a bitmap of the right size.
        return Bitmap(Size());
    }
    const Gpu::OffscreenPass pass;
    BindAsTarget();
    return Gpu::Current().ReadTarget();
}

void RenderTexture::BeginScene(bool isMultisampled) {
    MarkChanged();
    _isSceneMultisampled = isMultisampled;
    if (isMultisampled) {
        // The samples are drawn beside the texture, whose own pixels stay as they were until
        // `EndScene`.
        MultisampleBuffer& samples = Gpu::Current().Multisamples();
        Gpu::Current().SetTarget(samples.Framebuffer(Size()), samples.DrawingSize(Size()));
        return;
    }
    BindAsTarget();
    // Made once, after `BindAsTarget` has made this texture's framebuffer the current one, and
    // kept for later scenes. A multisampled scene returns before this.
    if (!_depth) {
        _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Size(), 0);
    }
}

void RenderTexture::EndScene() {
    if (_isSceneMultisampled) {
        MultisampleBuffer& samples = Gpu::Current().Multisamples();
        if (samples.IsSupersampled()) {
            // A supersampled picture comes back through main memory, so the texture itself is
            // bound for the upload, not its framebuffer.
            const Bitmap picture = samples.ReadPicture(Size());
            Bind();
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            picture.Pixels().data());
        } else {
            // The texture has to be the target before the samples are resolved into it.
            BindAsTarget();
            samples.Resolve(Size());
        }
    }
    Gpu::Current().TargetScreen();
}

void RenderTexture::Upload() const {
    // Allocates the storage and fills it in one call; with a null pointer GL would leave the
    // contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Bitmap(Size()).Pixels().data());
}

void RenderTexture::BindAsTarget() const {
    if (!_framebuffer) {
        const GLuint texture = GlName();
        _framebuffer = GlObject(GlObject::Kind::Framebuffer);
        // GL attaches the texture to whichever framebuffer is bound, so binding comes first.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    Gpu::Current().SetTarget(_framebuffer.Name(), Size());
}

}  // namespace engine
