#pragma once

#include <optional>
#include <string>

#include "engine/reflect/boxed.h"

namespace foundation {

struct DisplayNameOptions {
    bool FullName = true;
    bool IncludeGenericParameterNames = false;
};

/// The readable names of types in the container's errors: "shop.Shelf<string>+Row", "int[]". A pointer or a handle
/// reads as what it leads to.
class TypeNameHelper {
public:
    static std::string GetTypeDisplayName(const engine::Type& type, bool fullName = true,
                                          bool includeGenericParameterNames = false);

    template <class T>
    static std::string GetTypeDisplayName(bool fullName = true, bool includeGenericParameterNames = false) {
        return GetTypeDisplayName(engine::TypeOf<T>(), fullName, includeGenericParameterNames);
    }

    /// None for null.
    static std::optional<std::string> GetTypeDisplayName(const engine::Boxed& item, bool fullName = true);

private:
    static void ProcessType(std::string& builder, const engine::Type& type, DisplayNameOptions options);
    static void ProcessArrayType(std::string& builder, const engine::Type& type, DisplayNameOptions options);
    static void ProcessGenericType(std::string& builder, const engine::Type& type, DisplayNameOptions options);
};

}  // namespace foundation
