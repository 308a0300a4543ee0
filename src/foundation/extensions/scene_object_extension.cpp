/*
 * Searches a scene hierarchy for components by runtime type, sets layers through it, and draws its
 * meshes at a given place. The searches return plain pointers to components that remain owned by
 * their objects. Drawing collects the active mesh renderers, computes a matrix for each and hands
 * every material with its mesh part to the current graphics context.
 */
#include "foundation/extensions/scene_object_extension.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"

namespace foundation::SceneObjectExtension {
namespace {

using engine::Component;
using engine::Matrix4;
using engine::MeshRenderer;

// Material i draws mesh part i, so the mesh needs at least as many parts as the renderer has
// materials.
void DrawNow(const MeshRenderer& renderer, const Matrix4& objectToWorld) {
    for (std::size_t i = 0; i < renderer.SharedMaterials().size(); ++i) {
        // The replacement shader is set on a local copy, so the renderer keeps its shared
        // material.
        engine::Material material = *renderer.SharedMaterials()[i];
        if (replaceShader) {
            material.SetShader(replaceShader);
        }
        const engine::Mesh& mesh = *renderer.GetMesh();
        engine::Gpu::Current().Draw({.material = &material, .state = material.State()}, mesh, mesh.Parts()[i],
                                    objectToWorld);
    }
}

}  // namespace

Component* GetComponent(const SceneObject& go, const engine::Type& type) {
    for (const auto& component : go.Components()) {
        // A type without a fromObject function matches nothing. Otherwise the first match in
        // component order wins.
        if (type.fromObject != nullptr && type.fromObject(component.get()) != nullptr) {
            return component.get();
        }
    }
    return nullptr;
}

Component* GetComponentOnlyInParent(const SceneObject& go, const engine::Type& type) {
    // An inactive ancestor is skipped, but the climb goes on above it.
    for (const SceneObject* above = go.Parent(); above != nullptr; above = above->Parent()) {
        if (Component* found = above->IsActiveInHierarchy() ? GetComponent(*above, type) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Component*> GetAllObjectsInScene(const engine::Type& type) {
    std::vector<Component*> all = GetAllObjectsInScene<Component>();
    // Filters the full list of components; a type without fromObject empties it.
    std::erase_if(all, [&](Component* each) { return type.fromObject == nullptr || type.fromObject(each) == nullptr; });
    return all;
}

void SetLayerRecursively(SceneObject& go, engine::Layer newLayer) {
    go.SetLayer(newLayer);
    // Children are visited whether or not they are active.
    for (const auto& child : go.Children()) {
        SetLayerRecursively(*child, newLayer);
    }
}

void SetSortingLayerRecursively(SceneObject& go, int newLayer, std::optional<int> newOrder) {
    for (engine::Renderer* renderer : go.GetAllBelow<engine::Renderer>()) {
        // Without a new order, each renderer keeps its own, so the relative order within the
        // hierarchy survives the change of layer.
        renderer->SetSorting({newLayer, newOrder.value_or(renderer->Sorting().order)});
    }
    for (engine::Canvas* canvas : go.GetAllBelow<engine::Canvas>()) {
        canvas->SetSortLayer(newLayer);
        canvas->SetSortOrder(newOrder.value_or(canvas->SortOrder()));
    }
}

void Render(const SceneObject& go, engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
    if (!engine::Gpu::Exists()) {
        return;
    }
    const std::vector<MeshRenderer*> parts = FindActiveComponentsInChildren<MeshRenderer>(go);
    // Two passes over the same list draw all skinned meshes before the others. A renderer without
    // a mesh is skipped in both.
    for (const bool isSkinned : {true, false}) {
        for (const MeshRenderer* part : parts) {
            if (!part->GetMesh() || part->GetMesh()->HasSkin() != isSkinned) {
                continue;
            }
            const engine::Transform& pose = part->GetTransform();
            // The part keeps its offset from the root: with the root at x = 10, a part at x = 12
            // and a target x of 5, it is drawn at x = 7.
            const Matrix4 placed =
                glm::translate(Matrix4(1.0f), position + pose.Position() - go.GetTransform().Position());
            // A vertex is scaled first, then turned, then moved, since the rightmost factor acts
            // first.
            DrawNow(*part, glm::scale(placed * glm::mat4_cast(rotation * pose.Rotation()), pose.Scale() * scale));
        }
    }
}

}  // namespace foundation::SceneObjectExtension
