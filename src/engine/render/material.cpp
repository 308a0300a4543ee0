/*
 * Turns a data node into a shader with named values, and gives drawing the state, shader variant
 * and change number that follow from them. Setters keep two things in step: the cached definition
 * text, which depends on the names that are set but not on their values, and the edition, which
 * stands for what the material shows. Reading lays a node's keys over an optional base, mostly
 * through those same setters. Drawing then asks for the program, whose definitions are built on
 * first need and kept for each kind of deformation.
 */
#include "engine/render/material.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/gpu/deformation.h"
#include "engine/render/masked_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::shared_ptr<Shader> ReadShader(const DataNode& node) {
    // The name "lit" gives "shaders/lit.frag".
    const std::string path = fmt::format("shaders/{}.frag", node.As<std::string>());
    if (!Assets::Exists(path)) {
        node.Fail(fmt::format("there is no file \"{}\"", path));
    }
    return Assets::Load<Shader>(path);
}

DrawState ReadState(const DataNode& node, DrawState state) {
    // A blend that is named resets depth writing and the queue even where a base had set them:
    // "Alpha" gives no depth writes and queue 3000. The keys read below come after it so that they
    // can override either.
    if (const auto blend = node.Find("blend")) {
        state.blend = blend->As<Blend>();
        state.writesDepth = state.blend == Blend::Opaque;
        state.queue = state.blend == Blend::Opaque ? DrawState::kOpaqueQueue : DrawState::kBlendedQueue;
    }
    state.testsDepth = node.Or("depthTest", state.testsDepth);
    state.writesDepth = node.Or("depthWrite", state.writesDepth);
    state.isTwoSided = node.Or("twoSided", state.isTwoSided);
    state.queue = node.Or("queue", state.queue);
    return state;
}

}  // namespace

void DescribeEnum(TypeBuilder<Blend>& type) {
    type.Values({{"Opaque", Blend::Opaque}, {"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}});
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.ReadWith(&Material::Read);
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 rgba = GetVector(name);
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

Vector4 Material::GetVector(std::string_view name) const {
    const auto found = _vectors.find(name);
    return found != _vectors.end() ? found->second : Vector4(0.0f);
}

void Material::SetVector(std::string_view name, Vector4 value) {
    if (const auto found = _vectors.find(name); found != _vectors.end()) {
        // An equal value leaves the edition alone, so setting the same number every frame does not
        // count as a change.
        if (found->second != value) {
            found->second = value;
            _edition.Renew();
        }
    } else {
        _vectors.emplace(name, value);
        // A new name may add a HAS definition, which can select another variant; a new value for a
        // known name cannot.
        ForgetDefinitions();
        _edition.Renew();
    }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second : nullptr;
}

void Material::PrefetchTextures() const {
    for (const auto& [name, texture] : _textures) {
        // A name can be held with a null texture, since SetTexture stores whatever it is given.
        if (texture) {
            texture->PrefetchToDraw();
        }
    }
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // True only for a name that was not there before. Replacing a texture, even with null, keeps
    // the name and so its HAS definition.
    if (_textures.insert_or_assign(std::string(name), std::move(texture)).second) {
        ForgetDefinitions();
    }
    _edition.Renew();
}

bool Material::HasProperty(std::string_view name) const {
    return _vectors.contains(name) || _textures.contains(name) || (_shader && _shader->Mentions(name));
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    _shader = std::move(shader);
    // The text holds only words that the shader mentions, so it has to be built again for another
    // one.
    ForgetDefinitions();
    _edition.Renew();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (_keywords.emplace(keyword).second) {
        ForgetDefinitions();
        _edition.Renew();
    }
}

DrawState Material::State() const {
    DrawState state = _state;
    if (state.blend == Blend::Opaque && GetColor().a < 1.0f) {
        // It goes on writing depth, so that a solid does not show all its insides.
        state.blend = Blend::Alpha;
        // Shifts by the distance between the two queues instead of setting one, so that opaque
        // materials keep their order among themselves: 2010 becomes 3010.
        state.queue += DrawState::kBlendedQueue - DrawState::kOpaqueQueue;
    }
    return state;
}

const Program& Material::GetProgram(int deformation) const {
    if (!_shader) {
        throw InvalidOperationError("The material has no shader");
    }
    // Kinds run from 0 to 3; `at` throws for one outside them.
    std::optional<std::string>& definitions = _definitions.at(deformation);
    if (!definitions) {
        definitions = Definitions(deformation);
    }
    return _shader->Variant(*definitions);
}

bool Material::CanDeform() const {
    return _shader && _shader->CanDeform();
}

std::uint64_t Material::Shown(const Texture* apart) const {
    // Editions are unique, so a mix of them all that is a good hash stands for them.
    std::uint64_t shown = _edition.Number();
    for (const auto& [name, texture] : _textures) {
        // Textures come in order of name, and the multiplication makes that order count, so two
        // that swap places give another number. A null texture and `apart` both count as 0.
        shown = (shown ^ (texture && texture.get() != apart ? texture->Shown() : 0)) * 0x9E3779B97F4A7C15u;
        // Brings high bits down, since multiplying only carries changes upwards.
        shown ^= shown >> 29;
    }
    return shown;
}

const MaskedTexture* Material::Mask() const {
    if (_repeatsTextures) {
        // Changes at one edge would show at the other.
        return nullptr;
    }
    const MaskedTexture* mask = nullptr;
    for (const auto& [name, texture] : _textures) {
        if (const auto* masked = dynamic_cast<const MaskedTexture*>(texture.get())) {
            // A second masked texture leaves no single one to tell of the changes, even if it is
            // the same object under another name.
            if (mask != nullptr) {
                return nullptr;
            }
            mask = masked;
        }
    }
    return mask;
}

void Material::ForgetDefinitions() {
    std::ranges::fill(_definitions, std::nullopt);
}

void Material::Read(const DataNode& node) {
    node.AllowOnly({"base", "shader", "properties", "keywords", "blend", "twoSided", "depthTest", "depthWrite", "queue",
                    "repeat"});
    // The base comes first because the copy overwrites the whole material; everything below is
    // laid over it.
    if (const auto base = node.Or<std::shared_ptr<Material>>("base", nullptr)) {
        *this = *base;
        // The copy brings the base's cached text along, which would not know of the properties and
        // keywords added here.
        ForgetDefinitions();
    }
    // Without a base that has a shader, the node has to name one. It is settled before the
    // properties, which are checked against it.
    if (!_shader || node.Find("shader")) {
        _shader = ReadShader(node["shader"]);
    }
    if (const auto properties = node.Find("properties")) {
        for (const auto& [name, value] : properties->Members()) {
            ReadProperty(name, value);
        }
    }
    // These add to the base's keywords; a node has no way to take one away.
    for (const std::string& keyword : node.Or<std::vector<std::string>>("keywords", {})) {
        EnableKeyword(keyword);
    }
    _state = ReadState(node, _state);
    _repeatsTextures = node.Or("repeat", _repeatsTextures);
    // The state and the repeat flag are assigned directly, with no setter to renew the edition for
    // them.
    _edition.Renew();
}

void Material::ReadProperty(const std::string& name, const DataNode& node) {
    if (!_shader->Mentions(name)) {
        node.Fail("the shader has no such property");
    }
    // A number fills all four components, so 0.5 is stored as (0.5, 0.5, 0.5, 0.5), while a pair
    // leaves the last two at zero. Other arrays and strings that start with "#" are colours; the
    // remaining strings name textures.
    if (node.IsNumber()) {
        SetFloat(name, node.As<float>());
    } else if (node.IsArray() && node.Elements().size() == 2) {
        SetVector(name, Vector4(node.As<Vector2>(), 0.0f, 0.0f));
    } else if (node.IsArray() || node.As<std::string>().starts_with('#')) {
        SetColor(name, node.As<Color>());
    } else {
        SetTexture(name, node.As<std::shared_ptr<Texture>>());
    }
}

std::string Material::Definitions(int deformation) const {
    std::string lines;
    // The kind is a set of bits: 1 for skinning, 2 for morphing, so 3 defines both.
    if ((deformation & 1) != 0) {
        lines += fmt::format("#define SKINNED\n#define MOST_JOINTS {}\n", Deformation::kMostJoints);
    }
    if ((deformation & 2) != 0) {
        lines += fmt::format("#define MORPHED\n#define MOST_MORPHS {}\n#define MORPH_TEXTURE_WIDTH {}\n",
                             Deformation::kMostMorphs, Deformation::kMorphTextureWidth);
    }
    // Only words that the shader tests, so that materials share as few variants as will do.
    const auto define = [&](const std::string& word) {
        if (_shader->Mentions(word)) {
            lines += fmt::format("#define {}\n", word);
        }
    };
    // Keywords and properties are kept sorted, so materials with the same names give the same text
    // whatever order they were set in.
    std::ranges::for_each(_keywords, define);
    for (const auto& property : _vectors) {
        // The name is appended as it stands: "_Color" becomes "HAS_Color".
        define("HAS" + property.first);
    }
    for (const auto& property : _textures) {
        define("HAS" + property.first);
    }
    if (_state.isTwoSided) {
        define("TWO_SIDED");
    }
    return lines;
}

}  // namespace engine
