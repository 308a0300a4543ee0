#pragma once

#include "foundation/singletons/singleton_objects.h"

namespace foundation {

/// The studio's base of a component that is wanted once. Main thread only, as the scene is. An override of
/// `OnDestroyed` calls the one here.
template <class T>
class BFSingleton : public engine::Component {
public:
    /// The one in the scene, or else a new one that survives scene loads. Null once any `T` has been destroyed.
    static T* Instance() {
        if (_applicationIsQuitting) {
            return nullptr;
        }
        if (!_instance) {
            _instance = engine::Scene::FindFirst<T>();
        }
        if (!_instance) {
            _instance = CreatePersistent<T>("(bf_singleton) " + engine::TypeOf<T>().FullName());
        }
        return _instance.Get();
    }

protected:
    void OnDestroyed() override { _applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline bool _applicationIsQuitting = false;
};

}  // namespace foundation
