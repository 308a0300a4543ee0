#pragma once

namespace foundation {

enum class ServiceContainerMode { RuntimeMultiThread };

struct ServiceContainerOptions {
    static const ServiceContainerOptions Default;

    ServiceContainerMode Mode = ServiceContainerMode::RuntimeMultiThread;
    /// Whether the scope that resolves a transient service also disposes of it.
    bool CaptureDisposableTransientServices = false;
    /// Whether a constructor's parameter that no service fits is passed empty.
    bool AllowToInjectDefaults = false;
};

inline constexpr ServiceContainerOptions ServiceContainerOptions::Default{};

}  // namespace foundation
