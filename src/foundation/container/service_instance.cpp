/*
 * Turns services into boxed values and back, and fits them to the parameters that ask for them. A
 * scene object is boxed as a handle with the type it is to be seen as, and `UnboxService` looks
 * the object up again at each use. `ToParameter` takes a service that is already unboxed, checks
 * it, and wraps it the way the parameter wants.
 */
#include "foundation/container/service_instance.h"

#include <fmt/format.h>

#include "foundation/container/type_name_helper.h"

namespace foundation {
namespace {

using engine::Boxed;
using engine::Type;
using engine::TypeKind;

struct SceneService {
    engine::Ref<engine::Object> object;
    const Type* type = nullptr;
};

}  // namespace

Boxed BoxSceneService(engine::Object* object, const Type& staticType) {
    if (object == nullptr) {
        return {};
    }
    const auto* component = dynamic_cast<engine::Component*>(object);
    // The component's own type is used only when it is described as the static one; otherwise the
    // static type stands, so the service still answers to the type it was boxed under.
    const bool knowsBetter = component != nullptr && component->GetType().Is(staticType);
    return SceneService{object, knowsBetter ? &component->GetType() : &staticType};
}

Boxed UnboxService(Boxed stored) {
    if (stored.GetType() != &engine::TypeOf<SceneService>()) {
        return stored;
    }
    const auto& [object, type] = stored.As<SceneService>();
    // The result borrows the object and does not keep it alive, so what is stored must stay the
    // `SceneService`.
    return Boxed::Borrowing(*type, type->fromObject(object.Get()));
}

bool IsServiceCollectionType(const Type& type) {
    return type.kind == TypeKind::List && type.element().kind == TypeKind::Shared;
}

const Type& ServiceTypeOf(const Type& parameter) {
    return parameter.kind == TypeKind::Shared || parameter.kind == TypeKind::Handle ? parameter.element() : parameter;
}

Boxed ToParameter(const Boxed& service, const Type& parameter) {
    if (service.IsNull()) {
        return Boxed::Create(parameter);
    }
    // Checked before the cast, so that a mismatch is reported with both type names.
    ValidateServiceImplementation(ServiceTypeOf(parameter), service);
    const std::shared_ptr<void> seen = service.SharedAs(ServiceTypeOf(parameter));
    // `ServiceTypeOf` gives back the parameter itself when it is neither a pointer nor a handle,
    // so the service is passed on as it is, without a holder.
    if (&ServiceTypeOf(parameter) == &parameter) {
        return {parameter, seen};
    }
    Boxed holder = Boxed::Create(parameter);
    if (parameter.kind == TypeKind::Shared) {
        parameter.setShared(holder.Address(), seen);
    } else {
        parameter.setHandle(holder.Address(), parameter.element().toObject(seen.get()));
    }
    return holder;
}

void ValidateServiceImplementation(const Type& serviceType, const Boxed& instance) {
    if (!instance.IsNull() && !instance.GetType()->Is(serviceType)) {
        throw engine::InvalidCastError(fmt::format(
            "A service type '{}' is not assignable from service implementation type '{}'.",
            TypeNameHelper::GetTypeDisplayName(serviceType), TypeNameHelper::GetTypeDisplayName(*instance.GetType())));
    }
}

}  // namespace foundation
