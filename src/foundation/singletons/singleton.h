#pragma once

#include "engine/core/log.h"
#include "foundation/singletons/singleton_objects.h"

namespace foundation {

/// The game's base of a component that is wanted once; it logs where its instance came from. Main thread only, as the
/// scene is. An override of `OnDestroyed` calls the one here.
template <class T>
class Singleton : public engine::Component {
public:
    /// The one in the scene, or else a new one that survives scene loads. Null, with a warning, once any `T` has been
    /// destroyed.
    static T* Instance() {
        if (applicationIsQuitting) {
            engine::Log::Warning("[Singleton] Instance '" + TypeName() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!_instance) {
            FindOrCreate();
        }
        return _instance.Get();
    }

protected:
    void OnDestroyed() override { applicationIsQuitting = true; }

private:
    static const std::string& TypeName() { return engine::TypeOf<T>().name; }

    static void FindOrCreate() {
        const std::vector<T*> found = engine::Scene::FindAll<T>();
        if (found.empty()) {
            _instance = CreatePersistent<T>("(singleton) " + TypeName());
            engine::Log::Info("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" +
                              _instance->Owner().Name() + "' was created with KeepAcrossScenes.");
            return;
        }
        _instance = found.front();
        if (found.size() > 1) {
            engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        } else {
            engine::Log::Info("[Singleton] Using instance already created: " + _instance->Owner().Name());
        }
    }

    static inline engine::Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
};

}  // namespace foundation
