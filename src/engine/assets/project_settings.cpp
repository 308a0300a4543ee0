/*
 * Describes the project settings, so that reading them refuses an empty name, scene list or layer
 * list, and more than 32 layers.
 */
#include "engine/assets/project_settings.h"

#include "engine/assets/assets.h"

namespace engine {

void ProjectSettings::Describe(TypeBuilder<ProjectSettings>& type) {
    type.Field("productName", &ProjectSettings::productName).Required();
    type.Field("scenes", &ProjectSettings::scenes).Required();
    type.Field("layers", &ProjectSettings::layers).Required();
    type.Check([](const ProjectSettings& settings) {
        if (settings.layers.size() > 32) {
            throw DataError("there are more than 32 layers");
        }
    });
}

// The reference lasts only while `Assets` keeps the asset, as the pointer returned by `Load` is
// dropped here.
const ProjectSettings& ProjectSettings::Get() {
    return *Assets::Load<ProjectSettings>("settings/ProjectSettings.json");
}

}  // namespace engine
