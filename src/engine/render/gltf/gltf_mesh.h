#pragma once

#include "engine/render/gltf/gltf_accessors.h"
#include "engine/render/mesh.h"

namespace engine::gltf {

/// Each primitive becomes one part.
MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh);

}  // namespace engine::gltf
