#include "foundation/foundation_types.h"

namespace foundation {

void RegisterFoundationTypes() {}

}  // namespace foundation
