/*
 * Holds the two helpers that `CreateClient` calls when it builds a client for the real server: the
 * warning about absent analytics and the formatting of the project name.
 */
#include "sdk/web/abtest/manifest_server_settings.h"

#include "engine/core/log.h"
#include "sdk/web/abtest/ab_test_service_utils.h"

namespace sdk::AbTest {

void ManifestServerSettings::WarnIfWithoutAnalytics() const {
    if (_analyticsService == nullptr) {
        engine::Log::Warning("A/B test service requires analytics service. Please set it up before build release.");
    }
}

std::string ManifestServerSettings::FormattedProjectName() const {
    return AbTestServiceUtils::FormatProjectName(_projectName);
}

}  // namespace sdk::AbTest
