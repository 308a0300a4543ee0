#pragma once

#include "sdk/web/abtest/legacy/file_store_settings.h"

namespace sdk::AbTest::ApiClient::V0 {

using AbTestManifest = Legacy::AbTestManifest<0>;
using AbTestManifestModel = Legacy::AbTestManifestModel<0>;
using ApiClient = Legacy::ApiClient<0>;
using WebApiClient = Legacy::WebApiClient<0>;
using TestApiClient = Legacy::TestApiClient<0>;

/// Starts the service with manifest version 0, which has a record for each test.
class AbTestServiceSettings final : public Legacy::FileStoreSettings<0> {
public:
    using FileStoreSettings::FileStoreSettings;

    /// Add each record under the name of its test.
    std::shared_ptr<AbTestRecords> TestsData() override { return _testsData; }

private:
    std::shared_ptr<AbTestRecords> _testsData = std::make_shared<AbTestRecords>();
};

}  // namespace sdk::AbTest::ApiClient::V0
