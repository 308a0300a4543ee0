#pragma once

namespace sdk {

/// Makes this layer's types, and those of the layers below it, known by name.
void RegisterSdkTypes();

}  // namespace sdk
