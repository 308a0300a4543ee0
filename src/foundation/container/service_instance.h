#pragma once

#include "engine/reflect/boxed.h"
#include "engine/scene/scene_object.h"

// The container shares the ownership of its services, but for those that a scene owns. Of these it keeps a handle, and
// answers null once they are destroyed; a pointer to one is good for the frame, so keep or inject a `Ref`.
namespace foundation {

engine::Boxed BoxSceneService(engine::Object* object, const engine::Type& staticType);

template <class T>
engine::Boxed BoxService(const engine::Ref<T>& instance) {
    return BoxSceneService(instance.Get(), engine::TypeOf<T>());
}

template <class T>
engine::Boxed BoxService(const std::shared_ptr<T>& instance) {
    return engine::Boxed::Sharing(instance);
}

inline engine::Boxed BoxService(engine::Boxed instance) {
    return instance;
}

/// The service itself, from what `BoxService` gave.
engine::Boxed UnboxService(engine::Boxed stored);

/// Whether `type` is a `ServiceList`.
bool IsServiceCollectionType(const engine::Type& type);
/// The service that a constructor's parameter, or an element of a `ServiceList`, asks for.
const engine::Type& ServiceTypeOf(const engine::Type& parameter);
/// A value of the type `parameter` that holds `service`; an empty one for null.
engine::Boxed ToParameter(const engine::Boxed& service, const engine::Type& parameter);

/// An `InvalidCastError` unless `instance` is a `serviceType`.
void ValidateServiceImplementation(const engine::Type& serviceType, const engine::Boxed& instance);

}  // namespace foundation
