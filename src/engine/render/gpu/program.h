#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/deformation.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/view.h"

namespace engine {

class Material;
class Texture;

/// A compiled and linked shader.
class Program {
public:
    /// Throws `DataError` with the compiler's complaint.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    /// False once its context is gone.
    bool IsUsable() const { return static_cast<bool>(_program); }
    /// Whether what it draws moves with the clock alone.
    bool UsesTime() const { return _time >= 0; }

    /// Makes it the current program, and gives it all its uniforms.
    void Use(const View& view, const Matrix4& objectToWorld, const Material& material, const Texture* mainTexture,
             const Deformation& deformation = {}) const;

private:
    struct Property {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    void Attach(unsigned stage, const std::string& source) const;
    void FindUniforms();
    void SetProperties(const Material& material, const Texture* mainTexture) const;
    void SetDeformation(const Deformation& deformation) const;

    GlObject _program{GlObject::Kind::Program};
    std::vector<Property> _properties;

    // The locations of the engine's own uniforms.
    int _objectToWorld = -1;
    int _worldToView = -1;
    int _projection = -1;
    int _normalToView = -1;
    int _fogColor = -1;
    int _fogDensity = -1;
    int _time = -1;
    int _joints = -1;
    int _morphDeltas = -1;
    int _morphStride = -1;
    int _morphCount = -1;
    int _morphTargets = -1;
    int _morphWeights = -1;
};

}  // namespace engine
