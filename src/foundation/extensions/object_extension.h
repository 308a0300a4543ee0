#pragma once

namespace foundation::ObjectExtension {

/// True for an empty pointer or handle, and for a handle whose object has been destroyed.
bool IsNull(const auto& obj) {
    return !obj;
}

}  // namespace foundation::ObjectExtension
