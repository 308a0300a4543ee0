/*
 * Keeps the values from which a manifest client is built and chooses between the real client and
 * the one that reads a text resource. A derived class names its two client classes by calling
 * `CreateClient` from its own `CreateApiClient`.
 */
#pragma once

#include "sdk/web/abtest/ab_test_interfaces.h"

namespace sdk::AbTest {

/// What the settings of every manifest version have in common.
class ManifestServerSettings : public IAbTestServiceSettings {
public:
    const std::string& Endpoint() const { return _endpoint; }
    void SetEndpoint(std::string endpoint) { _endpoint = std::move(endpoint); }

    const std::string& ProjectName() const { return _projectName; }
    void SetProjectName(std::string projectName) { _projectName = std::move(projectName); }

    int ManifestRequestingTimeout() const override { return _timeoutSeconds; }
    void SetManifestRequestingTimeout(int seconds) { _timeoutSeconds = seconds; }

    IAnalyticsService* AnalyticsService() const override { return _analyticsService; }
    /// It must outlive the service's start.
    void SetAnalyticsService(IAnalyticsService* service) { _analyticsService = service; }

protected:
    /// With an `assetPath`, that text resource stands in for the server.
    ManifestServerSettings(std::string endpoint, std::optional<std::string> assetPath)
        : testManifestAssetPath(std::move(assetPath)), _endpoint(std::move(endpoint)) {}

    // `TestClient` must be constructible from the analytics service and a path, `WebClient` from
    // the analytics service, the endpoint and the formatted project name.
    template <class WebClient, class TestClient>
    std::unique_ptr<IApiClient> CreateClient() const {
        // The path alone decides, so endpoint and project name have no effect once it is set.
        if (testManifestAssetPath) {
            return std::make_unique<TestClient>(_analyticsService, *testManifestAssetPath);
        }
        WarnIfWithoutAnalytics();
        // The values are passed as they stand at this call, so the setters belong before it.
        return std::make_unique<WebClient>(_analyticsService, _endpoint, FormattedProjectName());
    }

private:
    void WarnIfWithoutAnalytics() const;
    std::string FormattedProjectName() const;

    std::optional<std::string> testManifestAssetPath;
    std::string _endpoint;
    std::string _projectName;
    int _timeoutSeconds = 3;
    // Not owned. Null is allowed: `SendJoinEvent` then sends nothing.
    IAnalyticsService* _analyticsService = nullptr;
};

}  // namespace sdk::AbTest
