#include "foundation/init/services.h"

#include "foundation/container/service_container.h"

namespace foundation {

IServiceContainer& Services::Container() {
    // Never destroyed: its services would be disposed of after the engine has gone.
    [[clang::no_destroy]] static ServiceContainer container;
    return container;
}

}  // namespace foundation
