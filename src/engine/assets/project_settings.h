#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace engine {

/// The settings asset that tells the engine what it is running.
struct ProjectSettings {
    static void Describe(TypeBuilder<ProjectSettings>& type);
    static const ProjectSettings& Get();

    std::string productName;
    /// Scene files by build index. The first is loaded at the start.
    std::vector<std::string> scenes;
    /// The names of the layers, at most 32. The first is the one that objects are on unless they say otherwise.
    std::vector<std::string> layers;
};

}  // namespace engine
