#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/reflect/type_builder.h"

namespace engine {

/// Values that the publisher tunes without a new build: a flat map of key to number or boolean. A key that is missing,
/// or holds the other kind, reads as the fallback.
class RemoteSettings {
public:
    static void Describe(TypeBuilder<RemoteSettings>& type);

    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);

private:
    template <class T>
    static T Get(std::string_view key, T fallback);
    void Read(const DataNode& node);

    std::map<std::string, std::variant<bool, double>, std::less<>> _values;
};

}  // namespace engine
