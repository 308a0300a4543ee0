#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace engine {

/// The settings asset that says where every server is.
struct ServiceAddresses {
    static void Describe(TypeBuilder<ServiceAddresses>& type);
    static const ServiceAddresses& Get();

    /// Both end in "/api".
    std::string userStorageProduction;
    std::string userStorageDevelopment;
    /// Ends in "/v2".
    std::string abTestV2;
    std::string abTestLegacy;
    std::string impressions;
    std::string storePage;
    /// Each is "host" or "host:port".
    std::vector<std::string> timeServers;
};

}  // namespace engine
