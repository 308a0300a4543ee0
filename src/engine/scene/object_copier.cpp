#include "engine/scene/object_copier.h"

#include <unordered_map>

namespace engine {
namespace {

class ObjectCopier {
public:
    void CopyObject(const SceneObject& original, SceneObject& copy) {
        copy.SetTag(original.Tag());
        copy.SetLayer(original.GetLayer());
        copy.SetActive(original.IsActiveSelf());

        const Transform& pose = original.GetTransform();
        copy.GetTransform().SetLocalPosition(pose.LocalPosition());
        copy.GetTransform().SetLocalRotation(pose.LocalRotation());
        copy.GetTransform().SetLocalScale(pose.LocalScale());
        _copies.emplace(&original, &copy);
        _copies.emplace(&pose, &copy.GetTransform());

        for (const auto& component : original.Components()) {
            CopyComponent(*component, copy.Add(component->GetType()));
        }
        for (const auto& child : original.Children()) {
            CopyObject(*child, copy.AddChild(child->Name()));
        }
    }

    void RedirectHandles() const {
        for (const auto& [type, component] : _components) {
            Redirect(*type, component);
        }
    }

private:
    void CopyComponent(Component& original, Component& copy) {
        const Type& type = original.GetType();
        const void* from = type.fromObject(&original);
        void* to = type.fromObject(&copy);
        for (const Field& field : type.fields) {
            field.type().assign(field.In(to), field.In(from));
        }
        copy.SetEnabled(original.IsEnabled());
        _copies.emplace(&original, &copy);
        _components.emplace_back(&type, to);
    }

    void Redirect(const Type& type, void* value) const {
        if (type.kind == TypeKind::Handle) {
            if (const auto copy = _copies.find(type.getHandle(value)); copy != _copies.end()) {
                type.setHandle(value, copy->second);
            }
        } else if (type.forEach != nullptr) {
            type.forEach(value, [&](const void*, void* element) { Redirect(type.element(), element); });
        }
        for (const Field& field : type.fields) {
            Redirect(field.type(), field.In(value));
        }
    }

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<const Type*, void*>> _components;
};

}  // namespace

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
    auto copy = std::make_unique<SceneObject>(original.Name());
    ObjectCopier copier;
    copier.CopyObject(original, *copy);
    copier.RedirectHandles();
    return copy;
}

}  // namespace engine
