/*
 * Resolves a property name once, into a holder, a kind and an index, so that later reads and
 * writes need no lookup by name. Find tries the transform's properties first, then morph targets,
 * then the fields of components. Values of all kinds travel as a Vector4, and Write takes back the
 * layout that Read gives out.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>

#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// These types consist of one to four floats in a row, which is what lets Read and Write copy a
// field through a plain float pointer without overrunning a Vector4. A type added here must keep
// to that.
bool IsMadeOfFloats(const Type& type) {
    return &type == &TypeOf<float>() || &type == &TypeOf<Vector2>() || &type == &TypeOf<Vector3>() ||
           &type == &TypeOf<Vector4>() || &type == &TypeOf<Color>();
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& object, std::string_view name) {
    Transform& transform = object.GetTransform();
    for (const auto& [known, kind] :
         {std::pair{"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}}) {
        if (name == known) {
            return AnimatedProperty(transform, kind);
        }
    }
    // "position.y" splits into "position" and "y". Without a dot, npos + 1 wraps to 0, so group
    // and member are both the whole name.
    const std::size_t dot = name.find('.');
    const std::string_view group = name.substr(0, dot);
    const std::string_view member = name.substr(dot + 1);
    if (group == "position" && (member == "x" || member == "y" || member == "z")) {
        // The letters are consecutive, so 'y' - 'x' = 1 is the index into the vector.
        return AnimatedProperty(transform, Kind::PositionAxis, member.front() - 'x');
    }
    // On an object with a mesh renderer the group "morph" ends here: an unknown target gives none
    // and is not looked up as a field.
    if (auto* renderer = object.Get<MeshRenderer>(); renderer != nullptr && group == "morph") {
        const std::optional<std::size_t> index = renderer->FindMorph(member);
        return index ? std::optional(AnimatedProperty(*renderer, Kind::Morph, static_cast<int>(*index))) : std::nullopt;
    }
    return FindField(object, group, member);
}

std::optional<AnimatedProperty> AnimatedProperty::FindField(const SceneObject& object, std::string_view typeName,
                                                            std::string_view fieldName) {
    for (const auto& component : object.Components()) {
        const Type& type = component->GetType();
        const Field* field = type.name == typeName ? type.FindField(fieldName) : nullptr;
        if (field != nullptr && IsMadeOfFloats(field->type())) {
            // The index holds the float count, 12 / 4 = 3 for a Vector3. The pointer leads into
            // the component itself, so it may be used only while the holder is alive.
            return AnimatedProperty(*component, Kind::Field, static_cast<int>(field->type().size / sizeof(float)),
                                    static_cast<float*>(field->In(type.fromObject(component.get()))));
        }
    }
    return std::nullopt;
}

Vector4 AnimatedProperty::Read() const {
    Vector4 value{};
    if (!_holder) {
        return value;
    }
    const auto transform = [this]() -> const Transform& { return static_cast<const Transform&>(*_holder); };
    switch (_kind) {
        case Kind::Position:
            return {transform().LocalPosition(), 0.0f};
        case Kind::PositionAxis:
            // Fills all four floats with the one number; Write looks at x alone.
            return Vector4(transform().LocalPosition()[_index]);
        case Kind::Rotation: {
            const Quaternion rotation = transform().LocalRotation();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        case Kind::Scale:
            return {transform().LocalScale(), 0.0f};
        case Kind::Morph:
            return Vector4(static_cast<const MeshRenderer&>(*_holder).MorphWeight(static_cast<std::size_t>(_index)));
        case Kind::Field:
            // Floats beyond the size of the field keep their zero.
            std::copy_n(_field, _index, &value.x);
    }
    return value;
}

void AnimatedProperty::Write(Vector4 value) const {
    if (!_holder) {
        return;
    }
    // The cast holds because Find pairs these kinds with the object's transform.
    const auto transform = [this]() -> Transform& { return static_cast<Transform&>(*_holder); };
    switch (_kind) {
        case Kind::Position:
            return transform().SetLocalPosition(value);
        case Kind::PositionAxis: {
            // Reads the whole position first, so that the other two axes keep their values.
            Vector3 position = transform().LocalPosition();
            position[_index] = value.x;
            return transform().SetLocalPosition(position);
        }
        case Kind::Rotation:
            // The constructor takes w first, while the vector keeps it last. Sampled and blended
            // rotations are not of unit length, hence the normalising.
            return transform().SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
        case Kind::Scale:
            return transform().SetLocalScale(Vector3(value));
        case Kind::Morph:
            return static_cast<MeshRenderer&>(*_holder).SetMorphWeight(static_cast<std::size_t>(_index), value.x);
        case Kind::Field:
            std::copy_n(&value.x, _index, _field);
    }
}

// A negative dot product means that the two quaternions lie on opposite sides; negating one keeps
// its rotation and makes the blend take the shorter arc.
Vector4 AnimatedProperty::Blend(Vector4 from, Vector4 to, float weight) const {
    const bool isLongWay = _kind == Kind::Rotation && glm::dot(from, to) < 0.0f;
    return Lerp(from, isLongWay ? -to : to, weight);
}

}  // namespace engine
