/*
 * Each type `T` gets its own static instance reference, awake count and shutdown flag. Awakes and
 * destroys keep the count, the first awake records the instance, and `GetSingleton` hands it out
 * or creates one on request. When the count falls back to zero the flag is set, and nothing here
 * clears it again.
 */
#pragma once

#include "foundation/logging/custom_debug.h"
#include "foundation/singletons/singleton_objects.h"

namespace foundation {

/// What `SingletonBehaviour<T>` knows about the components of one type. Main thread only.
template <class T>
class EngineSingleton {
public:
    EngineSingleton() = delete;

    /// The parent of the instances that are created on demand.
    static engine::Transform& AutocreateRoot() {
        // The reference is empty at first use and again if the root has died, so the root is then
        // looked up anew.
        if (!autoCreateRoot) {
            autoCreateRoot = FindOrCreatePersistent(autocreateRooName).GetTransform();
        }
        return *autoCreateRoot;
    }

    static void InternalAwake(T* instance) {
        // Extra instances are counted although they are not recorded, so that their destroys
        // balance: after two awakes, one destroy leaves the count at 1 and creation still allowed.
        if (++globalInstanceCount > 1) {
            CustomDebug::LogWarningFormat("More than one awake of SingletonBehaviour {}", TypeName());
            return;
        }
        instanceT = instance;
    }

    static void InternalDestroy() {
        // The check keeps the count from going below zero, which would make a later first awake
        // miss its place.
        if (globalInstanceCount <= 0) {
            CustomDebug::LogWarningFormat("More than one destroy of SingletonBehaviour {}", TypeName());
        } else if (--globalInstanceCount == 0) {
            destroySingletonCalled = true;
            instanceT = nullptr;
        }
    }

    static bool HasFoundInstance() { return !!instanceT; }

    /// Nothing is created once the last instance has been destroyed, so that shutting down raises no dead.
    static T* GetSingleton(bool autoCreate) {
        if (!instanceT && autoCreate && !destroySingletonCalled) {
            instanceT = Create();
        }
        return instanceT.Get();
    }

private:
    static const std::string& TypeName() { return engine::TypeOf<T>().name; }

    static T* Create() {
        engine::SceneObject& object = engine::Scene::Create(TypeName());
        object.Add<T>();
        object.SetParent(&AutocreateRoot().Owner());
        CustomDebug::LogWarningFormat("Create singleton : {}", TypeName());

        // The component is fetched back from the object, and null is both logged and returned, so
        // callers of `GetSingleton` must expect null even when they ask for creation.
        T* created = object.Get<T>();
        if (created == nullptr) {
            CustomDebug::LogErrorFormat("Auto created object does not have component {}", TypeName());
        }
        return created;
    }

    static constexpr std::string_view autocreateRooName = "AutoSingletons";

    static inline engine::Ref<T> instanceT;
    static inline int globalInstanceCount = 0;
    static inline bool destroySingletonCalled = false;
    static inline engine::Ref<engine::Transform> autoCreateRoot;
};

}  // namespace foundation
