#pragma once

#include "foundation/singletons/engine_singleton.h"

namespace foundation {

class ISingletonBehaviour {
public:
    virtual ~ISingletonBehaviour() = default;

    /// A component that answers false is neither counted nor registered.
    virtual bool IsSingletonObject() const = 0;
};

/// The SDK's base of a component that is wanted once. The first to be created registers itself; the scene is never
/// searched. An override of either hook calls the one here.
template <class T>
class SingletonBehaviour : public engine::Component, public ISingletonBehaviour {
public:
    /// Created under "AutoSingletons" when there is none. Null once the last one has been destroyed.
    static T* Instance() { return EngineSingleton<T>::GetSingleton(true); }
    static T* InstanceIfExist() { return EngineSingleton<T>::GetSingleton(false); }
    static bool HasFoundInstance() { return EngineSingleton<T>::HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreated() override {
        if (IsSingletonObject()) {
            EngineSingleton<T>::InternalAwake(dynamic_cast<T*>(this));
        }
    }

    void OnDestroyed() override {
        if (IsSingletonObject()) {
            EngineSingleton<T>::InternalDestroy();
        }
    }
};

}  // namespace foundation
