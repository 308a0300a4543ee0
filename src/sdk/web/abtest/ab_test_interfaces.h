#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/ordered_map.hpp>

#include "engine/core/task.h"
#include "engine/reflect/type_builder.h"
#include "sdk/web/abtest/json_object.h"

namespace sdk {

/// A record that a manifest fills. Derive from `AbTestRecord`.
class IAbTestData {
public:
    virtual ~IAbTestData() = default;

    virtual const engine::Type& RecordType() const = 0;
};

/// The base of a `Record` whose `Describe` names its fields as the manifest does.
template <class Record>
class AbTestRecord : public IAbTestData {
public:
    const engine::Type& RecordType() const final { return engine::TypeOf<Record>(); }
};

/// In the order in which they were added.
using AbTestRecords = nlohmann::ordered_map<std::string, std::shared_ptr<IAbTestData>>;

class IAnalyticsService {
public:
    using Parameters = nlohmann::ordered_map<std::string, std::string>;

    virtual ~IAnalyticsService() = default;

    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
};

class IAbTestManifest {
public:
    virtual ~IAbTestManifest() = default;

    virtual void PopulateTestsData(const AbTestRecords& testsData) const = 0;
};

/// What an API client keeps from one start to the next.
class IAbTestServiceData {
public:
    virtual ~IAbTestServiceData() = default;

    virtual const std::optional<std::string>& ManifestVersion() const = 0;
    virtual void SetManifestVersion(std::optional<std::string> version) = 0;
    virtual const JsonObject& ManifestData() const = 0;
    virtual void SetManifestData(JsonObject data) = 0;
    virtual bool IsModified() const = 0;
    /// Asks the service to save this.
    virtual void SetModified() = 0;
};

class IApiClient {
public:
    virtual ~IApiClient() = default;

    /// Never gives null: a failed or canceled download falls back to a cached or a default manifest. The client must
    /// outlive the task.
    virtual engine::Task<std::shared_ptr<IAbTestManifest>> RequestAbTestManifestAsync(
        std::shared_ptr<IAbTestServiceData> serviceData, engine::CancellationToken cancellationToken) = 0;
};

class IAbTestServiceSettings {
public:
    virtual ~IAbTestServiceSettings() = default;

    /// In seconds; 0 or less for none.
    virtual int ManifestRequestingTimeout() const = 0;
    virtual std::shared_ptr<AbTestRecords> TestsData() = 0;
    /// May be null.
    virtual IAnalyticsService* AnalyticsService() const = 0;
    virtual std::unique_ptr<IApiClient> CreateApiClient() const = 0;
};

}  // namespace sdk
