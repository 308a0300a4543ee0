/*
 * Holds numbers and booleans read from a settings asset and returns them by key, converting from
 * the one number type that the map stores.
 */
#include "engine/platform/remote_settings.h"

#include <algorithm>
#include <limits>

#include "engine/assets/assets.h"

namespace engine {

void RemoteSettings::Describe(TypeBuilder<RemoteSettings>& type) {
    type.ReadWith(&RemoteSettings::Read);
}

void RemoteSettings::Read(const DataNode& node) {
    for (const auto& [key, value] : node.Members()) {
        if (value.IsBool()) {
            _values[key] = value.As<bool>();
        } else {
            _values[key] = value.As<double>();
        }
    }
}

template <class T>
T RemoteSettings::Get(std::string_view key, T fallback) {
    const auto settings = Assets::LoadSettings<RemoteSettings>();
    const auto found = settings->_values.find(key);
    const T* value = found == settings->_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    // The clamp precedes the cast, which is undefined for a double outside int: 3e9 gives
    // 2147483647, and 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(Get<double>(key, fallback), Limits::min(), Limits::max()));
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) {
    // Asks for a double because the map has no float alternative; a float fallback survives the
    // round trip.
    return static_cast<float>(Get<double>(key, fallback));
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
    return Get(key, fallback);
}

}  // namespace engine
