/*
 * Ties the named fields of a settings asset to the members of ServiceAddresses and hands out the
 * loaded asset.
 */
#include "engine/platform/service_addresses.h"

#include "engine/assets/assets.h"

namespace engine {

void ServiceAddresses::Describe(TypeBuilder<ServiceAddresses>& type) {
    type.Field("userStorageProduction", &ServiceAddresses::userStorageProduction);
    type.Field("userStorageDevelopment", &ServiceAddresses::userStorageDevelopment);
    type.Field("abTestV2", &ServiceAddresses::abTestV2);
    type.Field("abTestLegacy", &ServiceAddresses::abTestLegacy);
    type.Field("impressions", &ServiceAddresses::impressions);
    type.Field("storePage", &ServiceAddresses::storePage);
    type.Field("timeServers", &ServiceAddresses::timeServers);
}

// Returns a reference into the asset and not a copy, so it must not be used beyond the asset's
// life.
const ServiceAddresses& ServiceAddresses::Get() {
    return *Assets::LoadSettings<ServiceAddresses>();
}

}  // namespace engine
