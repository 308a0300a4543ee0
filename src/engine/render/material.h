#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/edition.h"

namespace engine {

class MaskedTexture;
class Program;
class Shader;
class Texture;

enum class Blend { Opaque, Alpha, Additive };
void DescribeEnum(TypeBuilder<Blend>& type);

/// How a surface meets what is already drawn.
struct DrawState {
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kBlendedQueue = 3000;

    bool operator==(const DrawState&) const = default;

    Blend blend = Blend::Opaque;
    bool testsDepth = true;
    bool writesDepth = true;
    bool isTwoSided = false;
    /// Lower queues are drawn first.
    int queue = kOpaqueQueue;
};

/// A shader with values for its uniforms. An asset is shared: a change shows on all that is drawn with it. The file
/// format is described in docs/rendering.md.
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    static void Describe(TypeBuilder<Material>& type);

    Color GetColor(std::string_view name = kColor) const;
    void SetColor(Color color) { SetColor(kColor, color); }
    void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVector()); }

    // A property that was never set reads as zero or null.
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value)); }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name = kMainTexture) const;
    /// Starts decoding those of its textures that are not on the device yet.
    void PrefetchTextures() const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    /// Whether it is set, or the shader could use it.
    bool HasProperty(std::string_view name) const;
    void SetShader(std::shared_ptr<Shader> shader);

    void EnableKeyword(std::string_view keyword);

    /// An opaque material blends while the alpha of its colour is below 1.
    DrawState State() const;
    bool RepeatsTextures() const { return _repeatsTextures; }
    /// The variant of the shader for the keywords and properties that are set, and for a `Deformation::Kind()`.
    /// Needs a context.
    const Program& GetProgram(int deformation = 0) const;
    /// Whether its shader can skin and morph on the device.
    bool CanDeform() const;
    /// Changes whenever what it draws may have: a property, a keyword, the shader, or what one of its textures shows,
    /// but for `apart`.
    std::uint64_t Shown(const Texture* apart = nullptr) const;
    /// Its one texture whose changes tell where they are, if it has one and does not repeat it; else none.
    const MaskedTexture* Mask() const;

private:
    void Read(const DataNode& node);
    void ReadProperty(const std::string& name, const DataNode& node);
    std::string Definitions(int deformation) const;
    void ForgetDefinitions();

    std::shared_ptr<Shader> _shader;
    std::map<std::string, Vector4, std::less<>> _vectors{{std::string(kColor), Vector4(1.0f)}};
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::set<std::string, std::less<>> _keywords;
    DrawState _state;
    bool _repeatsTextures = false;
    /// By `Deformation::Kind()`.
    mutable std::array<std::optional<std::string>, 4> _definitions;
    Edition _edition;
};

}  // namespace engine
