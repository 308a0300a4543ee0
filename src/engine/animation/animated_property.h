#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

/// One thing about an object that clips can drive, seen as four floats.
class AnimatedProperty {
public:
    /// None when the object has no such property.
    static std::optional<AnimatedProperty> Find(SceneObject& object, std::string_view name);

    /// Both do nothing once the object is gone.
    Vector4 Read() const;
    void Write(Vector4 value) const;

    Vector4 Blend(Vector4 from, Vector4 to, float weight) const;

    bool operator==(const AnimatedProperty&) const = default;

private:
    enum class Kind { Position, PositionAxis, Rotation, Scale, Morph, Field };

    AnimatedProperty(Object& holder, Kind kind, int index = 0, float* field = nullptr)
        : _holder(holder), _kind(kind), _index(index), _field(field) {}

    static std::optional<AnimatedProperty> FindField(const SceneObject& object, std::string_view typeName,
                                                     std::string_view fieldName);

    /// The transform, or the component.
    Ref<Object> _holder;
    Kind _kind;
    /// The axis, the morph target, or the number of floats in the field.
    int _index;
    float* _field;
};

}  // namespace engine
