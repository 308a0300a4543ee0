/*
 * Builds a shader program from two sources and feeds it the numbers and textures for a draw. The
 * constructor compiles, links and sorts the active uniforms: those the engine sets itself go to
 * members, the others become properties looked up by name in a material. `Use` makes the program
 * current and then writes the view, the placement, the material's properties and the deformation.
 * Materials take texture units from 0 upwards, and the morph deltas have a unit of their own.
 */
#include "engine/render/gpu/program.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/core/time.h"
#include "engine/render/gpu/data_texture.h"
#include "engine/render/material.h"
#include "engine/render/normal_matrix.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Far above those that materials take, and within those that every vertex stage has.
constexpr int kMorphDeltasUnit = 15;

/// A compiler's or linker's log, on one line.
std::string Complaint(GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    // Longer logs are cut to 1023 characters, with room left for the closing zero.
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    return log.data();
}

/// A linked program needs its stages no more, and the compiler keeps much memory for each.
void DropStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) {
        glDetachShader(program, stage);
    }
}

// Writes to the program in use. `type` is the one OpenGL reported for the uniform, and decides how
// many of the four components are sent: a vec2 gets x and y. The vector forms read onwards from
// `value.x`.
void SetNumbers(GLint location, GLenum type, Vector4 value) {
    switch (type) {
        case GL_FLOAT:
            return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2:
            return glUniform2fv(location, 1, &value.x);
        case GL_FLOAT_VEC3:
            return glUniform3fv(location, 1, &value.x);
        case GL_FLOAT_VEC4:
            return glUniform4fv(location, 1, &value.x);
        default:
            // Types other than floats get a whole number, as glUniform1f would be an error for an
            // int.
            return glUniform1i(location, RoundToInt(value.x));
    }
}

}  // namespace

// A source that does not compile throws from `Attach`, so linking is reached only with two
// compiled stages.
Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program.Name());
    GLint isLinked = 0;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &isLinked);
    if (isLinked == 0) {
        throw DataError(Complaint(_program.Name(), glGetProgramInfoLog));
    }
    // Only after the link, which needs both stages attached. Since `Attach` has marked them for
    // deletion, detaching frees them.
    DropStages(_program.Name());
    FindUniforms();
}

void Program::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    glAttachShader(_program.Name(), shader);
    // Being attached, it lives on for as long as the program holds it.
    glDeleteShader(shader);

    // OpenGL copies the text during glShaderSource, so `source` need not outlive the call.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == 0) {
        const std::string name = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        throw DataError(name + " stage: " + Complaint(shader, glGetShaderInfoLog));
    }
}

void Program::FindUniforms() {
    // OpenGL reports an array under the name of its first element, hence the "[0]" in some of
    // these names.
    const std::array<std::pair<std::string_view, int*>, 13> ownUniforms{{
        {"uObjectToWorld", &_objectToWorld},
        {"uWorldToView", &_worldToView},
        {"uProjection", &_projection},
        {"uNormalToView", &_normalToView},
        {"uFogColor", &_fogColor},
        {"uFogDensity", &_fogDensity},
        {"uTime", &_time},
        {"uJoints[0]", &_joints},
        {"uMorphDeltas", &_morphDeltas},
        {"uMorphStride", &_morphStride},
        {"uMorphCount", &_morphCount},
        {"uMorphTargets[0]", &_morphTargets},
        {"uMorphWeights[0]", &_morphWeights},
    }};
    // Active uniforms are those the linker kept; a uniform that no stage uses does not show up
    // here.
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), static_cast<GLuint>(i), name.size(), nullptr, &arraySize, &type,
                           name.data());
        const GLint location = glGetUniformLocation(_program.Name(), name.data());
        // `name.data()` ends at the zero that OpenGL writes, so the comparison sees the name
        // without the rest of the array.
        const auto own =
            std::ranges::find_if(ownUniforms, [&](const auto& known) { return known.first == name.data(); });
        if (own != ownUniforms.end()) {
            *own->second = location;
        } else {
            _properties.push_back({name.data(), location, type});
        }
    }
}

void Program::Use(const View& view, const Matrix4& objectToWorld, const Material& material, const Texture* mainTexture,
                  const Deformation& deformation) const {
    // Must come first, as the glUniform calls below write to the program in use.
    glUseProgram(_program.Name());
    // For a skin, `objectToWorld` arrives as the identity, which leaves the view's part alone.
    const glm::mat3 normalToView = glm::mat3(view.worldToView) * NormalMatrix(objectToWorld);
    // glm stores matrices by columns, as OpenGL expects, so none is transposed.
    glUniformMatrix4fv(_objectToWorld, 1, GL_FALSE, &objectToWorld[0].x);
    glUniformMatrix4fv(_worldToView, 1, GL_FALSE, &view.worldToView[0].x);
    glUniformMatrix4fv(_projection, 1, GL_FALSE, &view.projection[0].x);
    glUniformMatrix3fv(_normalToView, 1, GL_FALSE, &normalToView[0].x);
    SetNumbers(_fogColor, GL_FLOAT_VEC4, view.fogColor.ToVector());
    glUniform1f(_fogDensity, view.fogDensity);
    glUniform1f(_time, static_cast<float>(Time::Now()));
    SetProperties(material, mainTexture);
    SetDeformation(deformation);
}

void Program::SetDeformation(const Deformation& deformation) const {
    // The fourth row of a joint's matrix is 0, 0, 0, 1 when it only moves, turns and scales, so it
    // is left out: 32 joints take 96 vectors in place of 128.
    if (!deformation.joints.empty()) {
        // By rows, three for each joint.
        std::array<Vector4, Deformation::kMostJoints * 3> rows{};
        const std::size_t count = std::min(deformation.joints.size(), Deformation::kMostJoints);
        for (std::size_t joint = 0; joint < count; ++joint) {
            // glm indexes by column, so the columns of the transposed matrix are the rows wanted.
            const glm::mat4 transposed = glm::transpose(deformation.joints[joint]);
            for (int row = 0; row < 3; ++row) {
                rows[joint * 3 + row] = transposed[row];
            }
        }
        // Counted in vectors: 5 joints send 15, and the zeros after them stay behind.
        glUniform4fv(_joints, static_cast<GLsizei>(count * 3), &rows.front().x);
    }
    if (deformation.morphDeltas != nullptr) {
        deformation.morphDeltas->Bind(kMorphDeltasUnit);
        glUniform1i(_morphDeltas, kMorphDeltasUnit);
        glUniform1i(_morphStride, deformation.morphStride);
        const auto count = static_cast<GLsizei>(deformation.morphTargets.size());
        // Set even when 0, since a uniform keeps its value between draws and the last mesh's count
        // would still hold.
        glUniform1i(_morphCount, count);
        if (count > 0) {
            // `morphWeights` must be at least as long as `morphTargets`, whose length serves for
            // both.
            glUniform1iv(_morphTargets, count, deformation.morphTargets.data());
            glUniform1fv(_morphWeights, count, deformation.morphWeights.data());
        }
    }
}

void Program::SetProperties(const Material& material, const Texture* mainTexture) const {
    GLint unit = 0;
    // Only samplers use up a unit: with a colour, a texture, a number and a texture, the two
    // textures get units 0 and 1.
    for (const Property& property : _properties) {
        if (property.type != GL_SAMPLER_2D) {
            SetNumbers(property.location, property.type, material.GetVector(property.name));
            continue;
        }
        // The surface's texture stands in for the main one for this draw only; the material is not
        // changed.
        const bool isReplaced = mainTexture != nullptr && property.name == Material::kMainTexture;
        const Texture* texture = isReplaced ? mainTexture : material.GetTexture(property.name).get();
        // The unit has to be active before `Bind`, and the sampler is then given the same number.
        // A property without a texture gets the white one, so that no sampler reads what an
        // earlier draw left on its unit.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        (texture != nullptr ? *texture : *Texture::White()).Bind(material.RepeatsTextures());
        glUniform1i(property.location, unit++);
    }
}

}  // namespace engine
