#pragma once

#include "sdk/web/abtest/ab_test_interfaces.h"

/// Manifest versions 0 and 1. They differ only in their default names and in which record they fill, so each class
/// takes the version as a parameter; `v0.h` and `v1.h` give them their usual names.
namespace sdk::AbTest::ApiClient::Legacy {

/// The one segment of the one test that was drawn for this player.
template <int Version>
struct AbTestManifest final : IAbTestManifest {
    static constexpr const char* DefaultTestName = Version == 0 ? "default" : "hardcoded";
    static constexpr const char* DefaultSegmentName = DefaultTestName;
    static constexpr const char* MainTestDataKey = "main";

    static void Describe(engine::TypeBuilder<AbTestManifest>& type);
    static std::shared_ptr<AbTestManifest> CreateDefault();

    /// Version 0 fills the record that is named after the test, version 1 the main one.
    void PopulateTestsData(const AbTestRecords& testsData) const override;

    std::string TestName;
    std::string SegmentName;
    JsonObject Data;
};

/// The member "ab_test" of the server's manifest.
template <int Version>
struct AbTestManifestModel {
    static void Describe(engine::TypeBuilder<AbTestManifestModel>& type);

    /// Draws a test and then a segment of it. Null when there is nothing to draw from.
    std::shared_ptr<AbTestManifest<Version>> ToManifest() const;

    /// The tests, each an object of segments.
    JsonObject Data;
};

}  // namespace sdk::AbTest::ApiClient::Legacy
