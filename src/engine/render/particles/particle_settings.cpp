/*
 * Describes the particle settings to the type builder: the names of the enum values, the fields
 * with their ranges, and a check across fields. `ParticleSystem` takes this description over as
 * its base, so a field added here becomes one of the system's too. The ranges bound single values,
 * while the check at the end compares the bursts with the duration.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/core/errors.h"

namespace engine {

void DescribeEnum(TypeBuilder<ParticleSettings::Shape>& type) {
    using enum ParticleSettings::Shape;
    type.Values({{"Cone", Cone}, {"Sphere", Sphere}, {"Circle", Circle}, {"Box", Box}});
}

void DescribeEnum(TypeBuilder<ParticleSettings::Space>& type) {
    using enum ParticleSettings::Space;
    type.Values({{"World", World}, {"Local", Local}, {"Interface", Interface}});
}

void DescribeEnum(TypeBuilder<ParticleSettings::Ending>& type) {
    using enum ParticleSettings::Ending;
    type.Values({{"Nothing", Nothing}, {"Deactivate", Deactivate}, {"Destroy", Destroy}});
}

void ParticleSettings::Burst::Describe(TypeBuilder<Burst>& type) {
    type.Field("time", &Burst::time).Range(0, 60);
    type.Field("count", &Burst::count).Range(0, 1000);
}

void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    type.Field("playOnActivation", &ParticleSettings::playOnActivation);
    type.Field("loop", &ParticleSettings::loop);
    type.Field("realTime", &ParticleSettings::realTime);
    type.Field("duration", &ParticleSettings::duration).Range(0.01, 60);
    type.Field("whenDone", &ParticleSettings::whenDone);
    type.Field("space", &ParticleSettings::space);

    type.Field("bursts", &ParticleSettings::bursts);
    type.Field("rate", &ParticleSettings::rate).Range(0, 1000);
    type.Field("shape", &ParticleSettings::shape);
    type.Field("radius", &ParticleSettings::radius);
    // For a cone this is measured from straight up: 0 sends everything upwards, 90 fills the upper
    // half, and 180 gives every direction.
    type.Field("angle", &ParticleSettings::angle).Range(0, 180);
    type.Field("box", &ParticleSettings::box);

    type.Field("lifetime", &ParticleSettings::lifetime);
    type.Field("speed", &ParticleSettings::speed);
    type.Field("velocity", &ParticleSettings::velocity);
    type.Field("gravity", &ParticleSettings::gravity);
    // Speed falls by the factor exp(-drag) each second, so a drag of 1 leaves about 37 percent
    // after one second.
    type.Field("drag", &ParticleSettings::drag).Range(0, 100);
    type.Field("rotation", &ParticleSettings::rotation);
    type.Field("spin", &ParticleSettings::spin);
    type.Field("tumble", &ParticleSettings::tumble);

    type.Field("size", &ParticleSettings::size);
    type.Field("aspect", &ParticleSettings::aspect);
    type.Field("sizeOverLife", &ParticleSettings::sizeOverLife);
    type.Field("alphaOverLife", &ParticleSettings::alphaOverLife);
    type.Field("colors", &ParticleSettings::colors);
    // The system uses the material without asking whether there is one, both in the world and over
    // the interface.
    type.Field("material", &ParticleSettings::material).Required();
    type.Field("tiles", &ParticleSettings::tiles);

    type.Check([](const ParticleSettings& settings) {
        for (const Burst& burst : settings.bursts) {
            // The emitter takes bursts from the start of a step up to but not including its end,
            // and no step goes past the duration. A burst at 2 in a duration of 2 would therefore
            // never come.
            if (burst.time >= settings.duration) {
                throw DataError("a burst comes after the end of the duration");
            }
        }
    });
}

}  // namespace engine
