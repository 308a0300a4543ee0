#include "engine/scene/object_copier.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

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
        _copies.emplace_back(&original, &copy);
        _copies.emplace_back(&pose, &copy.GetTransform());

        for (const auto& component : original.Components()) {
            CopyComponent(*component, copy.Add(component->GetType()));
        }
        for (const auto& child : original.Children()) {
            CopyObject(*child, copy.AddChild(child->Name()));
        }
    }

    void RedirectHandles() {
        std::ranges::sort(_copies, {}, &Copied::first);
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
        _copies.emplace_back(&original, &copy);
        _components.emplace_back(&type, to);
    }

    void Redirect(const Type& type, void* value) const {
        if (!MayHoldHandles(type)) {
            return;
        }
        if (type.kind == TypeKind::Handle) {
            const Object* target = type.getHandle(value);
            const auto copy = std::ranges::lower_bound(_copies, target, {}, &Copied::first);
            if (copy != _copies.end() && copy->first == target) {
                type.setHandle(value, copy->second);
            }
        } else if (type.forEach != nullptr) {
            type.forEach(value, [&](const void*, void* element) { Redirect(type.element(), element); });
        }
        for (const Field& field : type.fields) {
            Redirect(field.type(), field.In(value));
        }
    }

    /// Whether a value of the type may hold a handle, in itself or in what it holds. Most fields hold none, and
    /// walking them all went through a call for each.
    static bool MayHoldHandles(const Type& type) {
        // Types live as long as the program. Of each thread, so that none waits for another.
        thread_local std::unordered_map<const Type*, bool> known;
        if (const auto found = known.find(&type); found != known.end()) {
            return found->second;
        }
        // A type that holds itself is taken to hold handles, as what holds it must then be walked.
        known.emplace(&type, true);
        bool holds = type.kind == TypeKind::Handle ||
                     (type.forEach != nullptr && type.element != nullptr && MayHoldHandles(type.element()));
        for (const Field& field : type.fields) {
            holds = holds || MayHoldHandles(field.type());
        }
        known[&type] = holds;
        return holds;
    }

    // Each original with its copy, sorted by the original once all are copied. Most trees are small, and a list
    // grows in a few allocations where a map takes one for each.
    using Copied = std::pair<const Object*, Object*>;
    std::vector<Copied> _copies;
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
