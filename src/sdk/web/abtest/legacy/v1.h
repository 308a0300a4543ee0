/*
 * Gives the version 1 classes their usual names and adds settings that hold a single record for
 * all tests.
 */
#pragma once

#include "sdk/web/abtest/legacy/file_store_settings.h"

namespace sdk::AbTest::ApiClient::V1 {

using AbTestManifest = Legacy::AbTestManifest<1>;
using AbTestManifestModel = Legacy::AbTestManifestModel<1>;
using ApiClient = Legacy::ApiClient<1>;
using WebApiClient = Legacy::WebApiClient<1>;
using TestApiClient = Legacy::TestApiClient<1>;

/// Starts the service with manifest version 1, whose tests all fill one record.
class AbTestServiceSettings final : public Legacy::FileStoreSettings<1> {
public:
    using FileStoreSettings::FileStoreSettings;

    const std::shared_ptr<IAbTestData>& TestData() const { return _record; }
    void SetTestData(std::shared_ptr<IAbTestData> record) { _record = std::move(record); }

    // Each call builds a new map around the current record, so a map handed out earlier does not
    // follow a later `SetTestData`. Without a record the entry is null, which `FillRecord` skips.
    std::shared_ptr<AbTestRecords> TestsData() override {
        return std::make_shared<AbTestRecords>(AbTestRecords{{AbTestManifest::MainTestDataKey, _record}});
    }

private:
    std::shared_ptr<IAbTestData> _record;
};

}  // namespace sdk::AbTest::ApiClient::V1
