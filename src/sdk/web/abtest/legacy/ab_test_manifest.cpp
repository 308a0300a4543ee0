/*
 * Reduces a downloaded manifest to one test and one segment of it, and later fills a game record
 * with the values of that segment. `ToManifest` makes the draw once; the manifest it returns holds
 * only the outcome, which can be saved and read back through the described fields.
 */
#include "sdk/web/abtest/legacy/ab_test_manifest.h"

#include "sdk/web/abtest/ab_test_service_utils.h"
#include "sdk/web/abtest/manifest_steps.h"

namespace sdk::AbTest::ApiClient::Legacy {

template <int Version>
void AbTestManifest<Version>::Describe(engine::TypeBuilder<AbTestManifest>& type) {
    type.Name("AbTestManifest");
    type.Field("TestName", &AbTestManifest::TestName);
    type.Field("SegmentName", &AbTestManifest::SegmentName);
    type.Field("Data", &AbTestManifest::Data);
}

template <int Version>
std::shared_ptr<AbTestManifest<Version>> AbTestManifest<Version>::CreateDefault() {
    auto manifest = std::make_shared<AbTestManifest>();
    manifest->TestName = DefaultTestName;
    manifest->SegmentName = DefaultSegmentName;
    return manifest;
}

template <int Version>
void AbTestManifest<Version>::PopulateTestsData(const AbTestRecords& testsData) const {
    const std::string key = Version == 0 ? TestName : MainTestDataKey;
    // A test for which the game has no record is passed over, and the records stay as they are.
    if (const auto found = testsData.find(key); found != testsData.end()) {
        FillRecord(found->second.get(), Data, AbTestServiceUtils::CreateDefaultJsonSerializerSettings());
    }
}

template <int Version>
void AbTestManifestModel<Version>::Describe(engine::TypeBuilder<AbTestManifestModel>& type) {
    type.Name("AbTestManifestModel");
    type.Field("Data", &AbTestManifestModel::Data);
}

template <int Version>
std::shared_ptr<AbTestManifest<Version>> AbTestManifestModel<Version>::ToManifest() const {
    const std::optional<JsonObject::Member> test = DrawMember(Data);
    // The value of a test is itself an object of segments, so the same draw serves both levels. If
    // the drawn test has no segments, the result is null even when other tests have some.
    const std::optional<JsonObject::Member> segment = test ? DrawMember(test->value) : std::nullopt;
    if (!segment) {
        return nullptr;
    }
    auto manifest = std::make_shared<AbTestManifest<Version>>();
    manifest->TestName = test->name;
    manifest->SegmentName = segment->name;
    manifest->Data = segment->value;
    return manifest;
}

// The template bodies are visible in this file only, so each version in use has to be instantiated
// here, or it will not link.
template struct AbTestManifest<0>;
template struct AbTestManifest<1>;
template struct AbTestManifestModel<0>;
template struct AbTestManifestModel<1>;

}  // namespace sdk::AbTest::ApiClient::Legacy
