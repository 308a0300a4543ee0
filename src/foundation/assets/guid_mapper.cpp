/*
 * Translates asset GUIDs to project paths from a map that is read from the streaming assets on the
 * first call. Lookups call Parse themselves, so initializing early merely moves the cost of
 * reading.
 */
#include "foundation/assets/guid_mapper.h"

#include <chrono>
#include <utility>

#include "engine/core/time.h"
#include "foundation/assets/path_utils.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {

void GUIDMapper::Parse() {
    // The flag is set before reading, so a failed read is not repeated by later lookups.
    if (std::exchange(isParse, true)) {
        return;
    }
    const std::string path = PathUtils::GetStreamingAssetsFile("guids");
    const engine::DateTime start = engine::Time::UtcNow();
    std::optional<StringMap> map = ReadStringMap(path);
    // Null means a missing file; a broken one arrives as an empty map and is timed and logged like
    // any other.
    if (!map) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
        return;
    }
    guidMap = *std::move(map);
    const std::chrono::duration<double, std::milli> elapsed = engine::Time::UtcNow() - start;
    CustomDebug::LogFormat("GUIDMapper.Parse by : {:.10f} milliseconds for {}", elapsed.count(), guidMap.size());
}

std::string GUIDMapper::GUIDToAssetPath(const std::string& guid) {
    Parse();
    if (const auto found = guidMap.find(guid); found != guidMap.end()) {
        return found->second;
    }
    CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + guid);
    return {};
}

}  // namespace foundation
