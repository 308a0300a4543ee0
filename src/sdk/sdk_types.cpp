#include "sdk/sdk_types.h"

#include "foundation/foundation_types.h"

namespace sdk {

void RegisterSdkTypes() {
    foundation::RegisterFoundationTypes();
}

}  // namespace sdk
