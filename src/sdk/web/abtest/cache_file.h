#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "sdk/web/abtest/json_serializer.h"

namespace sdk {

/// None when the file is missing. A broken one is logged and counts as missing, so that it spoils no later start.
template <class Record>
std::optional<Record> ReadCacheFile(const std::filesystem::path& path) {
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        return std::nullopt;
    }
    try {
        return JsonSerializer().ToRecord<Record>(JsonObject::Parse(engine::ReadFile(path).value_or("")));
    } catch (const engine::FormatError& error) {
        engine::Log::Error("Cannot read " + path.filename().string() + ": " + error.what());
        return std::nullopt;
    }
}

template <class Record>
void WriteCacheFile(const std::filesystem::path& path, const Record& record) {
    engine::ReplaceFile(path, JsonSerializer().ToJson(record).ToText());
}

}  // namespace sdk
