/*
 * Gets a shared scene object by name; only one created here is marked to outlive scene loads, a
 * found one is returned unchanged.
 */
#include "foundation/singletons/singleton_objects.h"

namespace foundation {

engine::SceneObject& FindOrCreatePersistent(std::string_view objectName) {
    engine::SceneObject* object = engine::Scene::FindObject(objectName);
    if (object == nullptr) {
        object = &engine::Scene::Create(std::string(objectName));
        object->KeepAcrossScenes();
    }
    return *object;
}

}  // namespace foundation
