#pragma once

namespace foundation {

/// Makes this layer's types, and those of the layers below it, known by name.
void RegisterFoundationTypes();

}  // namespace foundation
