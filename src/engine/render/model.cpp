/*
 * Reads a model through the glTF reader and builds a tree of scene objects from its list of nodes.
 * Objects are kept in the order of the nodes, so that parents and joints, which are given as
 * places in that list, can be looked up directly. Renderers are added only once the whole tree
 * stands.
 */
#include "engine/render/model.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/gltf/gltf_reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void AddRenderer(const ModelNode& node, SceneObject& object, std::span<SceneObject* const> objectsOfNodes) {
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& name : node.materialNames) {
        // A part without a material name gets "materials/engine/default.json".
        materials.push_back(Assets::Load<Material>("materials/" + (name.empty() ? "engine/default" : name) + ".json"));
    }
    std::vector<Ref<Transform>> joints;
    for (const std::size_t joint : node.joints) {
        joints.emplace_back(objectsOfNodes[joint]->GetTransform());
    }
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMesh(node.mesh, std::move(materials));
    renderer.SetSkin(std::move(joints), node.inverseBindMatrices);
}

}  // namespace

void Model::Describe(TypeBuilder<Model>& type) {
    type.LoadWith([](const std::string& path) {
        try {
            return std::make_shared<Model>(ReadGltf(Assets::ReadBytes(path), SourceOf(path)));
        } catch (const DataError& error) {
            // Thrown again as an `AssetError` so that the message comes with the path.
            throw AssetError(path, error.what());
        }
    });
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &ModelClip::name);
    return found != _clips.end() ? &*found : nullptr;
}

void Model::ExpandInto(SceneObject& object) const {
    std::vector<SceneObject*> objects;
    for (const ModelNode& node : _nodes) {
        // Relies on a parent standing before its children in the list; otherwise its object would
        // not be there yet.
        SceneObject& child = (node.parent ? *objects[*node.parent] : object).AddChild(node.name);
        child.GetTransform().SetLocalPosition(node.position);
        child.GetTransform().SetLocalRotation(node.rotation);
        child.GetTransform().SetLocalScale(node.scale);
        objects.push_back(&child);
    }
    // A second pass, because a joint may stand later in the list than the mesh it moves.
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].mesh) {
            AddRenderer(_nodes[i], *objects[i], objects);
        }
    }
}

}  // namespace engine
