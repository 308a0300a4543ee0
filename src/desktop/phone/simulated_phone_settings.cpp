/*
 * Maps the keys of the settings asset to the fields of the struct; none is marked as required, and
 * the struct's own initialisers give the starting values.
 */
#include "desktop/phone/simulated_phone_settings.h"

namespace desktop {

void SimulatedPhone::Describe(engine::TypeBuilder<SimulatedPhone>& type) {
    type.Field("inEea", &SimulatedPhone::inEea);
    type.Field("network", &SimulatedPhone::network);
    type.Field("trackingEnabled", &SimulatedPhone::trackingEnabled);
    type.Field("advertisingId", &SimulatedPhone::advertisingId);
    type.Field("trustedCaFile", &SimulatedPhone::trustedCaFile);
}

}  // namespace desktop
