/*
 * Holds what the service caches of a manifest between runs: its version and its data, the two
 * fields that `Describe` maps to JSON.
 */
#pragma once

#include "sdk/web/abtest/ab_test_interfaces.h"

namespace sdk {

class AbTestServiceData final : public IAbTestServiceData {
public:
    static void Describe(engine::TypeBuilder<AbTestServiceData>& type) {
        type.Field("ManifestVersion", &AbTestServiceData::_manifestVersion);
        type.Field("ManifestData", &AbTestServiceData::_manifestData);
    }

    const std::optional<std::string>& ManifestVersion() const override { return _manifestVersion; }
    void SetManifestVersion(std::optional<std::string> version) override { _manifestVersion = std::move(version); }
    const JsonObject& ManifestData() const override { return _manifestData; }
    void SetManifestData(JsonObject data) override { _manifestData = std::move(data); }
    bool IsModified() const override { return _isModified; }
    void SetModified() override { _isModified = true; }

private:
    std::optional<std::string> _manifestVersion;
    JsonObject _manifestData;
    // Not described, so it is not saved and loaded data starts out unmodified. The setters leave
    // it alone: without a call of `SetModified` the service does not write the file.
    bool _isModified = false;
};

}  // namespace sdk
