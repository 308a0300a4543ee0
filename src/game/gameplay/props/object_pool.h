#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Reusable copies of templates, for effects that come in bursts. A copy is free while it is inactive, so its user
/// gives it back by deactivating it. The pool belongs to the scene in which it was first asked for.
class ObjectPool final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static engine::Ref<ObjectPool> Instance();

    /// Starts the template's list anew, with `count` free copies under `parent`.
    void SetupPoolObject(const ObjectRef& original, int count, engine::SceneObject* parent);
    /// A free copy, activated; a new one at the top of the scene when all are busy; none for no template.
    ObjectRef GetObject(const ObjectRef& original);
    /// Frees all copies of the template.
    void DisableObject(const ObjectRef& original);

private:
    static inline engine::Ref<ObjectPool> instance;

    std::map<const engine::SceneObject*, std::vector<ObjectRef>> pool;
};

}  // namespace game
