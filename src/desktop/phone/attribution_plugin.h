#pragma once

#include <filesystem>

#include "desktop/phone/plugin.h"

namespace desktop {

/// The attribution SDK. Events are appended to "analytics.jsonl" in the data folder, a JSON object a line, and go
/// nowhere else. A full file drops its older half.
class AttributionPlugin final : public Plugin {
public:
    static constexpr std::size_t kLargestFileSize = 256 * 1024;

    AttributionPlugin();

    const std::filesystem::path& EventFile() const { return _file; }

private:
    void Record(const std::string& name, const engine::JavaStrings& keys, const engine::JavaStrings& values);
    void MakeRoomFor(std::size_t size) const;

    std::filesystem::path _file;
};

}  // namespace desktop
